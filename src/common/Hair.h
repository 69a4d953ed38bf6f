#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A hairstyle in two layers: the front one (in front of the head, also the
// thumbnail) and the long hair behind the body, which a short style lacks.
struct Hair {
  SpritePtr frontHair;
  SpritePtr backHair;  // null: no back layer
  bool unlocked = false;

  static void Bind(FieldBinder<Hair>& b) {
    b.Field("frontHair", &Hair::frontHair).Field("backHair", &Hair::backHair).Field("unlocked", &Hair::unlocked);
  }
};

}  // namespace wd
