#pragma once
#include <functional>

namespace wd {

// Static state of the game (singletons' instance pointers, global values, caches
// held in static fields) must start afresh with every run of the app, as it does
// when a phone starts the app again. A run is one Engine: the window's launch, or
// each `restart` of a script, within one process. Game code registers a reset for
// its statics once, typically from its folder's Register...Components function:
//
//   void RegisterShellComponents() {
//     static const bool once = (AppStatic::OnNewRun([] { GlobalVariables::ResetStatics(); }), true);
//     ...
//   }
//
// Resets run in registration order when a run starts (while the Engine is built,
// before the first scene loads), including the first run.
class AppStatic {
 public:
  using Reset = std::function<void()>;
  static void OnNewRun(Reset reset);
};

}  // namespace wd
