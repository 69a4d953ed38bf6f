#pragma once
#include <chrono>

namespace wd {

// The device's local wall clock. On the desktop scripts can move it on ("ad clock").
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  static void Advance(std::chrono::seconds by);
};

}  // namespace wd
