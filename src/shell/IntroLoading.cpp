#include "shell/IntroLoading.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void IntroLoading::Bind(ClassBinder<IntroLoading>& b) {
  b.Field("progressBar", &IntroLoading::progressBar).Field("progress", &IntroLoading::progress);
}

void IntroLoading::Start() { StartSequence(FillThenLoadSplash()); }

Sequence IntroLoading::FillThenLoadSplash() {
  // Single-precision steps, as the bar has always counted: 101 rounds, the last
  // value shown just under 1.
  bool splashPrepared = false;
  while (progress < 1.0f) {
    if (Image* bar = progressBar.get()) bar->SetFillAmount(progress);
    progress += 0.01f;
    co_await WaitSeconds(0.03);
    // After the first step, once this scene's own first frame is out: the splash's
    // pictures decode while the bar fills, so its first frame waits for none.
    if (!std::exchange(splashPrepared, true)) Scene::Prepare("Splash");
  }
  Scene::Load("Splash");
}

}  // namespace wd
