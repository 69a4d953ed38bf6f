#include "engine/render/DamageRegion.h"

#include <limits>

namespace wd {
namespace {

// The pixels merging `a` and `b` adds beyond their own.
long long MergeCost(IntRect a, IntRect b) { return Union(a, b).Area() - a.Area() - b.Area(); }

}  // namespace

void DamageRegion::Add(IntRect rect) {
  if (rect.Empty()) return;
  for (std::size_t i = 0; i < rects_.size();) {
    if (Intersect(rects_[i], rect).Empty() && MergeCost(rects_[i], rect) > kMergeSlack) {
      ++i;
      continue;
    }
    // The union may now lie near rectangles it did not before: look again from the start.
    rect = Union(rects_[i], rect);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  rects_.push_back(rect);
  if (rects_.size() > kMaxRects) MergeClosestPair();
}

void DamageRegion::MergeClosestPair() {
  std::size_t first = 0, second = 1;
  long long best = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i)
    for (std::size_t j = i + 1; j < rects_.size(); ++j)
      if (const long long cost = MergeCost(rects_[i], rects_[j]); cost < best) {
        best = cost;
        first = i;
        second = j;
      }
  const IntRect merged = Union(rects_[first], rects_[second]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
  Add(merged);  // it may overlap others now
}

long long DamageRegion::area() const {
  long long total = 0;
  for (const IntRect& rect : rects_) total += rect.Area();
  return total;
}

}  // namespace wd
