#pragma once

namespace wd {

// The engine's side of App: what the front end sets and reads.
class AppState {
 public:
  static void Reset();  // a new run of the app
  static void SetHeadless(bool headless);
  static bool quitRequested();
  static int sleepTimeout();
};

}  // namespace wd
