#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A part of the wedding cake (a layer style, stand, decoration, ring, figure,
// flowers, ribbon or topping); its picture is shown on the cake and, unless it has
// a thumbnail of its own, in the item list. A part that is thin or pale on the
// tier (a ring, a topping, a decoration) has a close-up as its thumbnail.
struct CakeItem {
  SpritePtr sprite;
  bool unlocked = false;  // usable without a rewarded video; the data's value is the initial state
  SpritePtr thumbnail;    // the item list's picture; none: `sprite`

  static void Bind(FieldBinder<CakeItem>& b) {
    b.Field("sprite", &CakeItem::sprite).Field("unlocked", &CakeItem::unlocked).Field("thumbnail", &CakeItem::thumbnail);
  }
};

}  // namespace wd
