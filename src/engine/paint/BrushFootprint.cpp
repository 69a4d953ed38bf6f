#include "engine/paint/BrushFootprint.h"

#include <cstdint>

namespace wd {
namespace {

// Whether the centre of pixel (column, row) of a width x height box lies inside the
// ellipse filling the box. With doubled coordinates the centre is (2c + 1, 2r + 1)
// and the ellipse's centre (w, h): (dx / w)^2 + (dy / h)^2 <= 1, times w^2 h^2.
bool Covered(std::int64_t column, std::int64_t row, std::int64_t w, std::int64_t h) {
  const std::int64_t dx = 2 * column + 1 - w;
  const std::int64_t dy = 2 * row + 1 - h;
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

}  // namespace

BrushFootprint::BrushFootprint(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), rows_(static_cast<std::size_t>(height_)) {
  for (int row = 0; row < height_; ++row) {
    // Rows are symmetric about the box's middle column: find the first covered one.
    int begin = 0;
    while (begin < (width_ + 1) / 2 && !Covered(begin, row, width_, height_)) ++begin;
    if (begin < (width_ + 1) / 2) rows_[row] = {begin, width_ - begin};
  }
}

}  // namespace wd
