#pragma once
#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;

// One entry of a category item list, on the root of the item template
// (prefabs/CategoryItem.json, a button): `thumbnail` shows the item's picture and
// `lockBadge` (inactive in the template) marks a locked item. The references are
// relative to the prefab, which holds the entry's layout.
class ItemSlot : public Component {
 public:
  Ref<Image> thumbnail;
  Ref<Node> lockBadge;

  static void Bind(ClassBinder<ItemSlot>& b);

  // Shows `picture` with its aspect kept, and the badge when `locked`.
  void Show(const SpritePtr& picture, bool locked);
  void HideLock();
};

}  // namespace wd
