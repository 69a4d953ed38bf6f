/*
 * Converts between canvas units and output pixels with one scale and one offset, both fixed at
 * construction. A new output size therefore needs a new Letterbox.
 */
#include "sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace wd {

// Sizes below 1 become 1, which keeps the scale above zero for the division in ToCanvas. The
// smaller ratio wins: an 800 by 600 canvas in 1920 by 1080 would get scale 1.8 and side bars of
// 240 pixels.
Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
  const Vec2 canvas = Canvas::kSize;
  scale_ = std::min(static_cast<float>(outputWidth_) / canvas.x, static_cast<float>(outputHeight_) / canvas.y);
  offset_ = {(static_cast<float>(outputWidth_) - canvas.x * scale_) * 0.5f,
             (static_cast<float>(outputHeight_) - canvas.y * scale_) * 0.5f};
  // Comes last because ToPixelRect reads scale_ and offset_.
  canvasArea_ = ToPixelRect({0, 0, canvas.x, canvas.y});
}

Vec2 Letterbox::ToPixels(Vec2 canvas) const {
  return {offset_.x + canvas.x * scale_, offset_.y + (Canvas::kSize.y - canvas.y) * scale_};
}

Vec2 Letterbox::ToCanvas(Vec2 pixels) const {
  return {(pixels.x - offset_.x) / scale_, Canvas::kSize.y - (pixels.y - offset_.y) / scale_};
}

// Rounds the edges, not the size. At scale 1.5 without offset, units 0 to 1 and 1 to 2 become
// pixels 0 to 2 and 2 to 3, with no gap.
IntRect Letterbox::ToPixelRect(const Rect& canvas) const {
  const Vec2 topLeft = ToPixels({canvas.x, canvas.y + canvas.h});
  const Vec2 bottomRight = ToPixels({canvas.x + canvas.w, canvas.y});
  const int left = static_cast<int>(std::lround(topLeft.x));
  const int top = static_cast<int>(std::lround(topLeft.y));
  const int right = static_cast<int>(std::lround(bottomRight.x));
  const int bottom = static_cast<int>(std::lround(bottomRight.y));
  return {left, top, right - left, bottom - top};
}

}  // namespace wd
