#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A groom's item shown with a single picture (pants, shirt, jacket, tie, bow tie or
// flower); the picture is also its thumbnail in the item list.
struct GroomDressUpItem {
  SpritePtr sprite;
  bool unlocked = false;  // wearable without a rewarded video; the data's value is the initial state

  static void Bind(FieldBinder<GroomDressUpItem>& b) {
    b.Field("sprite", &GroomDressUpItem::sprite).Field("unlocked", &GroomDressUpItem::unlocked);
  }
};

}  // namespace wd
