#include "sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace wd {

void FramePacer::Wait(double wake, double budget) {
  const Clock::time_point now = Clock::now();
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget));
  // The frame just run started at next_; the next one starts a budget later, or now
  // when the loop fell more than a frame behind (a long frame, a stall).
  next_ += frame;
  if (next_ + frame < now) next_ = now;
  if (wake <= 0) {
    std::this_thread::sleep_until(next_);
    return;
  }
  const double untilNext = std::chrono::duration<double>(next_ - now).count();
  const double idle = std::max(std::min(wake, kIdleWake), untilNext);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(idle * 1000)));
  next_ = Clock::now();
}

}  // namespace wd
