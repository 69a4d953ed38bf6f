#include "shell/IntroLoading.h"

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
  while (progress < 1.0f) {
    if (Image* bar = progressBar.get()) bar->SetFillAmount(progress);
    progress += 0.01f;
    co_await WaitSeconds(0.03);
  }
  Scene::Load("Splash");
}

}  // namespace wd
