#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wd {

// Where the stamps of a stroke go. The first point of a stroke gets a stamp; after
// that stamps follow the path at an even spacing, however far the point jumps
// between two calls, and a move shorter than the spacing is carried over to the
// next one. So a fast finger leaves no gaps and a slow one does not pile up paint.
class StrokePath {
 public:
  // The stamp positions due when the stroke reaches `point` (none, one or many).
  // `spacing` is clamped to at least 1.
  const std::vector<Vec2>& MoveTo(Vec2 point, float spacing);
  // Ends the stroke: the next point starts a new one.
  void End() { active_ = false; }
  bool active() const { return active_; }

 private:
  bool active_ = false;
  Vec2 last_;  // where the last stamp went
  std::vector<Vec2> due_;
};

}  // namespace wd
