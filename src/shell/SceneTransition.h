#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Sequence.h"
#include "shell/LeaveRule.h"

namespace wd {

// The one way of leaving a scene. The leaving component starts the sequence on
// itself (StartSequence(SceneTransition::Run("MapScene"))):
//   0. prepares the scene (Scene::Prepare);
//   1. waits the pre-wait (none: no wait at all, not even a frame);
//   2. activates "Transition" under the root "Canvas" and plays its animator state
//      "Transition";
//   3. waits 0.7 s;
//   4. loads the scene.
// Once started it always ends in the load; it neither checks for nor cancels
// another transition.
class SceneTransition {
 public:
  static constexpr double kDefaultPreWait = 0.4;
  static constexpr double kShowSeconds = 0.7;
  static constexpr std::optional<double> kNoPreWait = std::nullopt;

  static Sequence Run(std::string sceneName, std::optional<double> preWait = kDefaultPreWait);
  // A game controller's leave: the transition with the controller's rule for the
  // ad occasion applied between steps 3 and 4.
  static Sequence Leave(std::string sceneName, LeaveRule rule, std::optional<double> preWait = kDefaultPreWait);

  // The interstitial step: the ad manager's ad count step.
  static void InterstitialStep();
  // What `rule` does when leaving for `target` (see LeaveRule).
  static void ApplyLeaveRule(const LeaveRule& rule, std::string_view target);

 private:
  static Sequence Transition(std::string sceneName, std::optional<double> preWait, std::optional<LeaveRule> rule);
  static void ShowTransitionNode();
  static void HideTransitionNode();
};

}  // namespace wd
