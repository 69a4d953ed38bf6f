#pragma once

namespace wd {

// The engine's side of AppStatic: starts a new run of the app's static state.
class AppStaticRuns {
 public:
  // Runs every registered reset, in registration order.
  static void StartNewRun();
};

}  // namespace wd
