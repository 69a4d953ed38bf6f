#pragma once

namespace wd {

// Frame and physics time, in seconds. Headless runs use a fixed frame time of 1/60 s;
// the window uses the measured time (capped, so a stall never runs away).
// Inside FixedUpdate, deltaTime() is the fixed step.
class Time {
 public:
  static double time();           // time of the current frame since the app started
  static float deltaTime();
  static float fixedDeltaTime();  // 0.02
  static double fixedTime();      // time of the latest fixed step
  static long frameCount();
  static double realtimeSinceStartup();
};

}  // namespace wd
