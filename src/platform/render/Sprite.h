#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace wd {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture cut out of a texture: `rect` is in the texture's pixels with the
// top-left origin of textures; `pivot` is the anchor in 0..1 of the rectangle.
struct Sprite {
  TexturePtr texture;
  IntRect rect;
  Vec2 pivot{0.5f, 0.5f};
  std::string name;

  int width() const { return rect.w; }
  int height() const { return rect.h; }

  // A sprite over the whole texture, pivot at the centre. Null texture: logged, null.
  static SpritePtr FromTexture(TexturePtr texture, std::string name = "");
  // A new texture holding a copy of the sprite's pixels. Parts of the rectangle
  // outside its texture come out transparent (logged); no texture: logged, null.
  static TexturePtr ToTexture(const Sprite& sprite);
};

}  // namespace wd
