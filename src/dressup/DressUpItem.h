#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// An item shown with a single picture (a dress, bracelet, earring, tiara, veil,
// bouquet or necklace); the picture is also its thumbnail in the item list.
struct DressUpItem {
  bool unlocked = false;  // wearable without a rewarded video; the data's value is the initial state
  SpritePtr sprite;

  static void Bind(FieldBinder<DressUpItem>& b) {
    b.Field("unlocked", &DressUpItem::unlocked).Field("sprite", &DressUpItem::sprite);
  }
};

}  // namespace wd
