#include "shell/SplashScene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"

namespace wd {

void SplashScene::Bind(ClassBinder<SplashScene>& b) {
  b.Field("progressBar", &SplashScene::progressBar).Field("myProgress", &SplashScene::myProgress);
}

void SplashScene::Start() {
  sceneToLoad = "HomeScene";
  CountStart();
  StartSequence(FillThenLeave());
}

void SplashScene::CountStart() {
  // A missing key counts as 0, so the first start stores 1; a stored -3 is raised to 0 and gives 1
  // as well.
  const int stored = Prefs::HasKey(PrefKeys::kAppStartedNumber) ? Prefs::GetInt(PrefKeys::kAppStartedNumber) : 0;
  // Saturates: a count that wrapped negative would never reach the rate prompt again.
  appStartedNumber = stored < INT_MAX ? std::max(stored, 0) + 1 : INT_MAX;
  // Not committed here: the next commit of the store takes it along.
  Prefs::SetInt(PrefKeys::kAppStartedNumber, appStartedNumber);
}

Sequence SplashScene::FillThenLeave() {
  bool nextPrepared = false;
  while (static_cast<double>(myProgress) < 0.99) {
    myProgress += 0.05f;
    if (Image* bar = progressBar.get()) bar->SetFillAmount(myProgress);
    co_await WaitSeconds(0.25);
    // After the first step, once the splash's own first frame is out: the home
    // screen's pictures decode while the bar fills, so its first frame waits for none.
    if (!std::exchange(nextPrepared, true)) Scene::Prepare(sceneToLoad);
  }
  PlayHomeArrivalOnNextLoad();
  if (AdsManager::instance) AdsManager::instance->ShowAppOpenAd();
  else Log::Error("SplashScene: no ad manager in this run; no app-open ad");
  Scene::Load(sceneToLoad);
}

void SplashScene::PlayHomeArrivalOnNextLoad() {
  // The id exists only once AddLoadedListener has returned, yet the handler needs it, so both
  // share it through a heap cell that outlives this function.
  auto id = std::make_shared<std::uint64_t>();
  *id = Scene::AddLoadedListener([id](const std::string& scene) {
    // Removed whichever scene was loaded: if another one comes first, the animation is dropped,
    // not kept for later.
    Scene::RemoveLoadedListener(*id);
    if (scene == "HomeScene") PlayHomeArrival();
  });
}

void SplashScene::PlayHomeArrival() {
  Node* canvas = Scene::Root("Canvas");
  Node* holder = canvas ? canvas->FindOrNull("HomeScreen/AnimationHolder") : nullptr;
  Animator* animator = holder ? holder->GetComponent<Animator>() : nullptr;
  if (!animator) {
    Log::Error("SplashScene: no Animator on \"Canvas/HomeScreen/AnimationHolder\" in \"HomeScene\"");
    return;
  }
  animator->Play("HomeScreenArrival");
}

}  // namespace wd
