#pragma once
#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;

// The first scene's progress bar: fills `progressBar` by 0.01 every 0.03 s, then
// loads "Splash" (about 3 s), prepared (Scene::Prepare) after the first step.
class IntroLoading : public Component {
 public:
  Ref<Image> progressBar;
  float progress = 0;

  static void Bind(ClassBinder<IntroLoading>& b);
  void Start() override;

 private:
  Sequence FillThenLoadSplash();
};

}  // namespace wd
