#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wd {

// The parts of an output to draw again, as a few rectangles that do not overlap: a
// rectangle added is merged with any it overlaps or lies near (where drawing their
// union costs little more than drawing both), and the closest pair is merged while
// there are more than kMaxRects (each rectangle is a pass over the frame's
// commands). So each rectangle added lies whole inside one of them.
class DamageRegion {
 public:
  static constexpr std::size_t kMaxRects = 16;
  // Pixels a merge may add beyond the two rectangles' own.
  static constexpr long long kMergeSlack = 32 * 32;

  void Add(IntRect rect);
  const std::vector<IntRect>& rects() const { return rects_; }
  // The pixels of all rectangles.
  long long area() const;

 private:
  void MergeClosestPair();

  std::vector<IntRect> rects_;
};

}  // namespace wd
