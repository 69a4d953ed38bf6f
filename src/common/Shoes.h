#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A pair of shoes, one picture per foot; the left one is the thumbnail. A pair
// without a left shoe stands for "no shoes" (a girl's default).
struct Shoes {
  SpritePtr leftShoe;
  SpritePtr rightShoe;
  bool unlocked = false;

  static void Bind(FieldBinder<Shoes>& b) {
    b.Field("leftShoe", &Shoes::leftShoe).Field("rightShoe", &Shoes::rightShoe).Field("unlocked", &Shoes::unlocked);
  }
};

}  // namespace wd
