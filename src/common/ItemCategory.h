#pragma once
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/render/Sprite.h"

namespace wd {

// One catalogue list as a category of the item list shows it (CategoryItemList):
// how many items it has, each item's thumbnail and unlock flag (in the controller's
// working copy, read at the moment of a click), how an item is worn, the key that
// stores the chosen position, and the controller's reward operation for the list.
struct ItemSource {
  std::string_view selectionKey;
  std::function<int()> count;
  std::function<SpritePtr(int position)> thumbnail;
  std::function<bool&(int position)> unlocked;
  std::function<void(int position, bool effect)> wear;
  // Runs once the player has earned the reward for the item at `position`.
  std::function<void(int position)> rewarded;

  // The source of the list `list` of the catalogue that `catalogue` returns on
  // `controller`: the thumbnail is the item's field `thumbnail`; `change` is the
  // controller's change operation, which takes either the item itself or (for
  // single-picture items) its `sprite`; `reward` is its reward operation.
  template <class Controller, class Data, class Item, class Worn>
  static ItemSource Of(Controller& controller, Data& (Controller::*catalogue)(), std::vector<Item> Data::*list,
                       SpritePtr Item::*thumbnail, std::string_view selectionKey,
                       void (Controller::*change)(Worn, bool), void (Controller::*reward)(int));
};

// A category: its sources shown one after the other (the groom's ties, then his bow
// ties) and the girl's or groom's default look of the category, which the remove
// button puts back (then it deletes every source's key).
struct ItemCategory {
  std::vector<ItemSource> sources;
  std::function<void(bool effect)> wearDefault;
};

template <class Controller, class Data, class Item, class Worn>
ItemSource ItemSource::Of(Controller& controller, Data& (Controller::*catalogue)(), std::vector<Item> Data::*list,
                          SpritePtr Item::*thumbnail, std::string_view selectionKey,
                          void (Controller::*change)(Worn, bool), void (Controller::*reward)(int)) {
  Controller* c = &controller;
  auto items = [c, catalogue, list]() -> std::vector<Item>& { return ((c->*catalogue)()).*list; };
  ItemSource source;
  source.selectionKey = selectionKey;
  source.count = [items] { return static_cast<int>(items().size()); };
  source.thumbnail = [items, thumbnail](int position) { return items()[position].*thumbnail; };
  source.unlocked = [items](int position) -> bool& { return items()[position].unlocked; };
  source.wear = [c, items, change](int position, bool effect) {
    const Item& item = items()[position];
    if constexpr (std::is_same_v<std::remove_cvref_t<Worn>, Item>) (c->*change)(item, effect);
    else (c->*change)(item.sprite, effect);
  };
  source.rewarded = [c, reward](int position) { (c->*reward)(position); };
  return source;
}

}  // namespace wd
