#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace wd {

// Blends a picture faded by `alpha` over the pixels below it, in memory, as SDL's
// software renderer does (to within one step of each channel) but several pixels
// at a time: the texel's alpha is scaled by `alpha`, its colour by the result, and
// the pixel below keeps the rest. Both sides are straight (not premultiplied) RGBA.
class FadedBlend {
 public:
  // `w` x `h` texels from `source` (rows `sourceStride` texels apart) over `target`
  // (rows `targetStride` pixels apart).
  static void Over(const Rgba8* source, int sourceStride, Rgba8* target, int targetStride, int w, int h,
                   std::uint8_t alpha);
  // `color` (its alpha below 255) over `w` x `h` pixels of `target`.
  static void Fill(Rgba8* target, int targetStride, int w, int h, Rgba8 color);

 private:
  static void Row(const Rgba8* source, Rgba8* target, int w, std::uint8_t alpha);
  static void FillRow(Rgba8* target, int w, Rgba8 color);
};

}  // namespace wd
