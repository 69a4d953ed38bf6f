#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"

namespace wd::test {

// A picture with a different colour in each pixel and the tag in its blue channel,
// so that any mix-up of pictures, sizes or rows shows.
inline TexturePtr TaggedPicture(int width, int height, std::uint8_t tag) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), tag, 255});
  return texture;
}

inline bool SamePixels(const Texture& a, const Texture& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end());
}

}  // namespace wd::test
