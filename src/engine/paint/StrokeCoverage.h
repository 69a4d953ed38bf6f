#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace wd {

// What one stroke of a translucent colour brush has laid on each pixel: the
// highest coverage (0..255) any stamp of the stroke gave it, and the pixel as it
// was before the stroke first touched it. A stamp sets a pixel to the colour at
// that coverage over its value from before the stroke, so the passes and stamps of
// one stroke never build up: a stroke raises a pixel at most to the brush's alpha,
// and an even coat needs only that the stroke covered the pixel once.
class StrokeCoverage {
 public:
  // A new stroke over a width x height picture: nothing covered yet.
  void Begin(int width, int height);
  bool Fits(int width, int height) const { return width == width_ && height == height_; }

  // Raises pixel `index` (now `current`) to `coverage`: true, with the pixel as it
  // was before the stroke in `before`, when that is more than the stroke gave it
  // so far; false (nothing to paint) otherwise.
  bool Raise(std::size_t index, Rgba8 current, std::uint8_t coverage, Rgba8& before);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> coverage_;
  std::vector<Rgba8> before_;  // valid where coverage_ is above 0
};

}  // namespace wd
