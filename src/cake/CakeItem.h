#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A part of the wedding cake (a layer style, stand, decoration, ring, figure,
// flowers, ribbon or topping); its picture is shown on the cake and as its
// thumbnail in the item list.
struct CakeItem {
  SpritePtr sprite;
  bool unlocked = false;  // usable without a rewarded video; the data's value is the initial state

  static void Bind(FieldBinder<CakeItem>& b) {
    b.Field("sprite", &CakeItem::sprite).Field("unlocked", &CakeItem::unlocked);
  }
};

}  // namespace wd
