/*
 * Takes the player to another scene: prepares it, waits if asked, shows the wipe for its time and
 * loads. Run and Leave share one coroutine, and only Leave passes a rule, which is applied once
 * the wipe has had its time and before the load.
 */
#include "shell/SceneTransition.h"

#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "shell/GlobalVariables.h"

namespace wd {

Sequence SceneTransition::Run(std::string sceneName, std::optional<double> preWait) {
  return Transition(std::move(sceneName), preWait, std::nullopt);
}

Sequence SceneTransition::Leave(std::string sceneName, LeaveRule rule, std::optional<double> preWait) {
  return Transition(std::move(sceneName), preWait, rule);
}

// The parameters are held by value because the coroutine goes on after its caller has returned,
// and a reference could dangle across a wait.
Sequence SceneTransition::Transition(std::string sceneName, std::optional<double> preWait,
                                     std::optional<LeaveRule> rule) {
  // The next scene's pictures decode on worker threads while the transition plays.
  Scene::Prepare(sceneName);
  if (preWait) co_await WaitSeconds(*preWait);
  ShowTransitionNode();
  co_await WaitSeconds(kShowSeconds);
  if (rule) ApplyLeaveRule(*rule, sceneName);
  // A scene that cannot load leaves the player where they are, not behind the wipe.
  if (!Scene::Load(sceneName)) HideTransitionNode();
}

void SceneTransition::ShowTransitionNode() {
  Node* canvas = Scene::Root("Canvas");
  Node* transition = canvas ? canvas->FindOrNull("Transition") : nullptr;
  if (!transition) {
    // Only the wipe is lost; the transition still waits and loads.
    Log::Error("SceneTransition: no \"Canvas/Transition\" in scene \"" + Scene::name() + "\"");
    return;
  }
  transition->SetActive(true);
  if (Animator* animator = transition->GetComponent<Animator>()) animator->Play("Transition");
  else Log::Error("SceneTransition: \"" + transition->Path() + "\" has no Animator");
}

void SceneTransition::HideTransitionNode() {
  if (Node* canvas = Scene::Root("Canvas"))
    if (Node* transition = canvas->FindOrNull("Transition")) transition->SetActive(false);
}

void SceneTransition::InterstitialStep() { AdsManager::CountAdOccasion(); }

void SceneTransition::ApplyLeaveRule(const LeaveRule& rule, std::string_view target) {
  if (target == "HomeScene") return;
  if (target == "MapScene") {
    // Counted before the test: from the start value 1, the first leave for the map makes 2 and is
    // even, the second makes 3 and is odd. OnEvenCount therefore runs the step on the first leave,
    // the third and so on.
    const bool even = ++GlobalVariables::mapInterstitialCalledTimes % 2 == 0;
    if (even) Log::Info(rule.logLine);
    if (rule.mapStep == LeaveRule::MapStep::Always || (rule.mapStep == LeaveRule::MapStep::OnEvenCount && even))
      InterstitialStep();
    return;
  }
  if (rule.logForOtherTargets) Log::Info(rule.logLine);
  if (rule.stepForOtherTargets) InterstitialStep();
}

}  // namespace wd
