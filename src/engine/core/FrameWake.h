#pragma once
#include <limits>

namespace wd {

// When the world next needs a frame, gathered anew every frame. Whatever changes
// by itself (a playing animator, live particles, a pending web answer, a held
// pointer, a scene being loaded) asks for the next frame; whatever is due at a
// known time (a sequence waiting seconds, an advert's timer) names that time.
// With neither, nothing changes until input arrives, and the front end may sleep.
class FrameWake {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  void Reset() {
    next_ = false;
    at_ = kNever;
  }
  void RequestNextFrame() { next_ = true; }
  // Something is due at world time `time`.
  void WakeAt(double time) {
    if (time < at_) at_ = time;
  }
  // Seconds from world time `now` until a frame is needed: 0 for the next frame, kNever for none.
  double SecondsFrom(double now) const {
    if (next_) return 0;
    return at_ <= now ? 0 : at_ - now;
  }

 private:
  bool next_ = false;
  double at_ = kNever;
};

}  // namespace wd
