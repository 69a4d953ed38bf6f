/*
 * Fills one list entry from an item's picture and lock state; either reference may be empty and is
 * then skipped.
 */
#include "common/ItemSlot.h"

#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void ItemSlot::Bind(ClassBinder<ItemSlot>& b) {
  b.Field("thumbnail", &ItemSlot::thumbnail).Field("lockBadge", &ItemSlot::lockBadge);
}

void ItemSlot::Show(const SpritePtr& picture, bool locked) {
  if (Image* image = thumbnail.get()) {
    image->SetSprite(picture);
    image->preserveAspect = true;
  }
  // Set both ways, so showing an unlocked item also removes an earlier badge.
  if (Node* badge = lockBadge.get()) badge->SetActive(locked);
}

void ItemSlot::HideLock() {
  if (Node* badge = lockBadge.get()) badge->SetActive(false);
}

}  // namespace wd
