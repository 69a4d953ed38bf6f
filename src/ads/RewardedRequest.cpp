/*
 * Asks AdsManager for a rewarded video and passes a granted reward on to the component that asked.
 */
#include "ads/RewardedRequest.h"

#include <utility>

#include "ads/AdsManager.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace wd {

void RewardedRequest::Start(const Component& owner, std::function<void()> onRewarded) {
  // The callback keeps a Ref, not a plain reference, so that it can tell whether the owner is gone
  // when the answer comes.
  const Ref<const Component> asker = &owner;
  AdsManager::RequestRewarded([asker, onRewarded = std::move(onRewarded)](bool rewarded) {
    if (!rewarded) {
      Log::Info("Not Rewarded");
      return;
    }
    Log::Info("Rewarded");
    if (asker && onRewarded) onRewarded();
  });
}

}  // namespace wd
