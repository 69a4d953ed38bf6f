#pragma once
#include <chrono>
#include <memory>

namespace wd {

class Engine;
class ScriptRunner;

// The app in a desktop window: a resizable portrait window, SDL_mixer sound, and
// the frame loop (events, engine frame, draw, present, end of frame) until the app
// quits or the window is closed (SdlWindowApp.cpp). In the browser
// (SdlWindowApp.web.cpp) the window is the page's canvas and the browser's
// animation frames run the loop; see docs/web.md for what differs there.
class SdlWindowApp {
 public:
  static constexpr double kMaxFrameTime = 0.1;  // a longer gap (a stall, a drag of the window) counts as this

  // Runs `engine`, which must already be started (its first scene loaded).
  // Returns the process exit code: 0, or 1 (logged) when no window can be made. In
  // the browser it returns at once and the page runs the app from then on.
  int Run(std::unique_ptr<Engine> engine);
  // Benchmarks of the start: the desktop's Run returns after `frames` frames.
  void StopAfterFrames(long frames) { frameLimit_ = frames; }
  // When the first frame was presented (benchmarks of the start); the epoch before.
  std::chrono::steady_clock::time_point firstPresent() const { return firstPresent_; }
  // Plays the script `runner` has begun through the window's frames, one script
  // frame a shown frame; the player's input is not played. Returns the script's
  // result (in the browser at once; the page's title then tells the end:
  // "script: passed (N frames)" or "script: failed: LINE").
  int Play(std::unique_ptr<ScriptRunner> runner);

  // Whether a real display is there to open a window on: DISPLAY or
  // WAYLAND_DISPLAY is set and SDL's video starts with a driver other than a dummy.
  // When it is, SDL's video stays started for the window (connecting to the display
  // once instead of twice); the process's exit stops it.
  static bool DisplayAvailable();

 private:
  long frameLimit_ = -1;  // none
  std::chrono::steady_clock::time_point firstPresent_{};
};

}  // namespace wd
