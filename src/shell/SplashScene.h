#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;

// The splash: counts the app's starts in "appStartedNumber", fills `progressBar` by
// 0.05 every 0.25 s (5 s from empty), asks the ad manager for the app-open ad and
// loads "HomeScene" (prepared, Scene::Prepare, after the first step), where it plays
// the home screen's arrival animation once.
class SplashScene : public Component {
 public:
  Ref<Image> progressBar;
  float myProgress = 0;

  static void Bind(ClassBinder<SplashScene>& b);
  void Start() override;

 private:
  void CountStart();
  Sequence FillThenLeave();
  // Registers a handler for the next scene load only; it removes itself when it runs.
  static void PlayHomeArrivalOnNextLoad();
  static void PlayHomeArrival();

  int appStartedNumber = 0;
  std::string sceneToLoad;
};

}  // namespace wd
