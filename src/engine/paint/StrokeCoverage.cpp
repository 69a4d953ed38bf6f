/*
 * Tracks a stroke's coverage in per-pixel arrays that Begin must size before Raise indexes them.
 */
#include "engine/paint/StrokeCoverage.h"

#include <algorithm>

namespace wd {

void StrokeCoverage::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  coverage_.assign(pixels, 0);
  // Old pixels may remain: zero coverage makes Raise overwrite them before reading.
  before_.resize(pixels);
}

bool StrokeCoverage::Raise(std::size_t index, Rgba8 current, std::uint8_t coverage, Rgba8& before) {
  std::uint8_t& had = coverage_[index];
  if (coverage <= had) return false;
  if (had == 0) before_[index] = current;
  had = coverage;
  before = before_[index];
  return true;
}

}  // namespace wd
