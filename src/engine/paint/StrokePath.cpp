#include "engine/paint/StrokePath.h"

#include <algorithm>
#include <cmath>

namespace wd {
namespace {
// Far more than any stroke across the largest texture needs; keeps a wild point
// (bad input) from stalling the frame.
constexpr float kMaxStampsPerMove = 65536;
}  // namespace

const std::vector<Vec2>& StrokePath::MoveTo(Vec2 point, float spacing) {
  due_.clear();
  if (!active_) {
    active_ = true;
    last_ = point;
    due_.push_back(point);
    return due_;
  }
  spacing = std::max(spacing, 1.0f);
  const Vec2 step = point - last_;
  const float distance = step.Length();
  if (!(distance >= spacing)) return due_;  // also refuses NaN
  const int count = static_cast<int>(std::min(distance / spacing, kMaxStampsPerMove));
  const Vec2 direction = step * (1.0f / distance);
  for (int i = 1; i <= count; ++i) due_.push_back(last_ + direction * (spacing * static_cast<float>(i)));
  last_ = due_.back();
  return due_;
}

}  // namespace wd
