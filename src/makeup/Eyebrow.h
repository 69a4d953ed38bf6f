#pragma once
#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// One colour of an eyebrow style: the pattern the brow pencil paints and the colour
// of its property button (shown opaque).
struct Eyebrow {
  TexturePtr texture;
  Color color;

  static void Bind(FieldBinder<Eyebrow>& b) { b.Field("texture", &Eyebrow::texture).Field("color", &Eyebrow::color); }
};

}  // namespace wd
