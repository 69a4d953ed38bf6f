#pragma once
#include <vector>

namespace wd {

// The pixels an elliptic brush covers inside its width x height box: a pixel is
// covered when its centre lies inside or on the ellipse that fills the box. The
// test is done in integers, so a footprint is exact and symmetric for any size.
class BrushFootprint {
 public:
  struct Span {
    int begin = 0;  // first covered column of the row, counted from the box's left
    int end = 0;    // one past the last
  };

  BrushFootprint() = default;
  BrushFootprint(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // One span per row of the box, top row first; an empty span covers nothing.
  const std::vector<Span>& rows() const { return rows_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Span> rows_;
};

}  // namespace wd
