#pragma once
#include <functional>

namespace wd {

class Component;

// The one way every rewarded unlock asks for its video, with or without the
// dialog: when ads are disabled it logs "Rewarded Video is not available..." and
// does nothing; otherwise it shows a rewarded ad and, when the request ends, logs
// "Not Rewarded" or "Rewarded". Only a rewarded request runs `onRewarded`, and only
// while `owner` (the component that asked) still exists: a reward that arrives
// after its scene has gone unlocks nothing.
class RewardedRequest {
 public:
  static void Start(const Component& owner, std::function<void()> onRewarded);
};

}  // namespace wd
