/*
 * Converts between textures and sprites. FromTexture wraps a whole texture and shares it, while
 * ToTexture copies the sprite's rectangle into a new texture, so later writes to the copy leave
 * the source alone. Both log an error and return null when the texture is missing.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"

namespace wd {
namespace {

bool Inside(IntRect rect, const Texture& texture) {
  // Subtracts instead of adding x and w, which could overflow for a huge rectangle. The sign tests
  // come first, so the subtraction cannot overflow either.
  return rect.x >= 0 && rect.y >= 0 && rect.w >= 0 && rect.h >= 0 &&
         rect.w <= texture.width() - rect.x && rect.h <= texture.height() - rect.y;
}

// Saturating, so that an absurd rectangle reads transparent pixels instead of overflowing.
int Offset(int origin, int step) {
  long long sum = static_cast<long long>(origin) + step;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

std::string Describe(IntRect rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.w) +
         " x " + std::to_string(rect.h);
}

}  // namespace

SpritePtr Sprite::FromTexture(TexturePtr texture, std::string name) {
  if (!texture) {
    Log::Error("Sprite: cannot make sprite '" + name + "' from a missing texture");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, texture->width(), texture->height()};
  // Moved only after the size has been read, as the parameter is null from here on.
  sprite->texture = std::move(texture);
  sprite->name = std::move(name);
  return sprite;
}

TexturePtr Sprite::ToTexture(const Sprite& sprite) {
  if (!sprite.texture) {
    Log::Error("Sprite '" + sprite.name + "': no texture to copy pixels from");
    return nullptr;
  }
  const Texture& source = *sprite.texture;
  IntRect rect = sprite.rect;
  if (!Inside(rect, source)) {
    Log::Error("Sprite '" + sprite.name + "': rectangle " + Describe(rect) +
               " reaches outside its " + std::to_string(source.width()) + " x " +
               std::to_string(source.height()) + " texture; the outside is transparent");
  }
  // A negative side gives an empty texture. The loops use the copy's own sides and not the
  // rectangle's, because the Texture constructor clamps sides that are too large.
  auto copy = std::make_shared<Texture>(std::max(rect.w, 0), std::max(rect.h, 0));
  copy->SetName(sprite.name.empty() ? source.name() : sprite.name);
  std::span<Rgba8> out = copy->MutablePixels();
  for (int y = 0; y < copy->height(); ++y) {
    for (int x = 0; x < copy->width(); ++x) {
      out[static_cast<std::size_t>(y) * copy->width() + x] =
          source.GetPixel(Offset(rect.x, x), Offset(rect.y, y));
    }
  }
  return copy;
}

}  // namespace wd
