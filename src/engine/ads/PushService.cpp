/*
 * On desktop, initialising push messaging only writes a log line that contains the app id.
 */
#include "platform/ads/PushService.h"

#include "platform/core/Log.h"

namespace wd {

void PushService::Initialize(const std::string& appId) {
  Log::Info("Push service (desktop): initialised with app id " + appId);
}

}  // namespace wd
