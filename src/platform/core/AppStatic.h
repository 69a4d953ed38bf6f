#pragma once
#include <functional>
#include <utility>

namespace wd {

// Static state of the game (singletons' slots, global values, caches held in
// static fields) must start afresh with every run of the app, as it does when a
// phone starts the app again. A run is one Engine: the window's launch, or each
// `restart` of a script, within one process. A type registers the reset of its
// statics itself, with a static object in its own file:
//
//   namespace { const AppStatic::OnEveryRun kResetStatics(&GlobalVariables::ResetStatics); }
//
// Resets run in registration order when a run starts (while the Engine is built,
// before the first scene loads), including the first run.
class AppStatic {
 public:
  using Reset = std::function<void()>;
  static void OnNewRun(Reset reset);

  // Registers `reset` for every run when constructed (at start-up, for a static).
  struct OnEveryRun {
    explicit OnEveryRun(Reset reset) { OnNewRun(std::move(reset)); }
  };
};

}  // namespace wd
