#pragma once
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One lipstick: the pattern the lipstick paints and the swatch on its property button.
struct Lips {
  TexturePtr texture;
  SpritePtr colorSprite;

  static void Bind(FieldBinder<Lips>& b) { b.Field("texture", &Lips::texture).Field("colorSprite", &Lips::colorSprite); }
};

}  // namespace wd
