#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace wd {

// One catalogue list as a category of the item list shows it (CategoryItemList):
// how many items it has, each item's thumbnail and unlock flag (in the controller's
// working copy, read at the moment of a click), how an item is worn, and the key
// that stores the chosen position. A list without a key stores nothing and locks
// nothing: every item is worn on a tap whatever its flag.
struct ItemSource {
  std::string_view selectionKey;
  std::function<int()> count;
  std::function<SpritePtr(int position)> thumbnail;
  std::function<bool&(int position)> unlocked;
  std::function<void(int position, bool effect)> wear;

  bool stored() const { return !selectionKey.empty(); }
  bool locked(int position) const { return stored() && !unlocked(position); }
};

// A category, one row of a wardrobe's table (CatalogueWardrobe builds them from the
// figure's outfit table): its name, its lists shown one after the other (the
// groom's ties, then his bow ties) and its default look, which the list's first
// entry puts back (then it deletes every list's key).
struct ItemCategory {
  std::string_view name;
  std::vector<ItemSource> sources;
  std::function<void(bool effect)> wearDefault;
};

}  // namespace wd
