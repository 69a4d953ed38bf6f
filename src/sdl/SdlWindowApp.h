#pragma once
#include <chrono>

namespace wd {

class Engine;

// The app in a desktop window: a resizable portrait window, SDL_mixer sound, and
// the frame loop (events, engine frame, draw, present, end of frame) until the app
// quits or the window is closed.
class SdlWindowApp {
 public:
  static constexpr int kWindowWidth = 450;
  static constexpr int kWindowHeight = 800;
  static constexpr double kMaxFrameTime = 0.1;  // a longer gap (a stall, a drag of the window) counts as this

  static constexpr long kUntilQuit = -1;

  // Runs `engine`, which must already be started (its first scene loaded), until
  // the app quits or the window is closed, or `frames` frames have run (benchmarks).
  // Returns the process exit code: 0, or 1 (logged) when no window can be made.
  int Run(Engine& engine, long frames = kUntilQuit);
  // When the first frame was presented (benchmarks of the start); the epoch before.
  std::chrono::steady_clock::time_point firstPresent() const { return firstPresent_; }

  // Whether a real display is there to open a window on: DISPLAY or
  // WAYLAND_DISPLAY is set and SDL's video starts with a driver other than a dummy.
  // When it is, SDL's video stays started for the window (connecting to the display
  // once instead of twice); the process's exit stops it.
  static bool DisplayAvailable();

 private:
  std::chrono::steady_clock::time_point firstPresent_{};
};

}  // namespace wd
