#pragma once
#include <chrono>

namespace wd {

// Keeps the window's frames to the app's rate on a steady timeline, and lets the
// loop sleep while nothing needs a frame. A renderer may claim vsync and not wait
// (virtual displays), and the app may ask for fewer frames than the screen shows:
// frames are then started one budget after the previous one's start, by the
// clock's own deadlines (no rounding to whole milliseconds, so the rate holds).
// Behind a real vsync at that rate the wait comes to nothing. While the world
// needs no frame, the loop blocks for events until the next timed wake-up, waking
// at least every kIdleWake so that what polls in its updates still runs.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kIdleWake = 0.05;  // seconds; well inside the longest frame time counted

  // Waits before the next frame: `wake` seconds until the world needs it (0: at
  // once, a frame budget of `budget` seconds later), sooner when an event arrives.
  void Wait(double wake, double budget);

 private:
  Clock::time_point next_{};
};

}  // namespace wd
