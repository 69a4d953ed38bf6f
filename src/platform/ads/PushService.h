#pragma once
#include <string>

namespace wd {

// The push-notification service. On the desktop it only logs its initialisation.
class PushService {
 public:
  static void Initialize(const std::string& appId);
};

}  // namespace wd
