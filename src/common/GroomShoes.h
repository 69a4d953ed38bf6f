#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// The groom's shoes: one picture for both feet, also the thumbnail. Shoes without
// a picture stand for "no shoes" (a groom's default).
struct GroomShoes {
  SpritePtr Shoes;
  bool unlocked = false;

  static void Bind(FieldBinder<GroomShoes>& b) {
    b.Field("Shoes", &GroomShoes::Shoes).Field("unlocked", &GroomShoes::unlocked);
  }
};

}  // namespace wd
