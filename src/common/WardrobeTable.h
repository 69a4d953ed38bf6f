#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/ItemCategory.h"
#include "common/Look.h"
#include "platform/core/Log.h"

namespace wd {

// Builds the rows of a wardrobe's table (ItemCategory) for the controller `owner`,
// a CatalogueWardrobe whose catalogue() is the working copy and whose Wearer()
// holds the defaults (the chosen girl or groom; the catalogue itself for the cake):
//
//   t.Row("shoes", t.List(&BrideDressUpData::shoes, &Shoes::leftShoe, PrefKeys::kBrideShoes, kShoesLook),
//         t.Default(&BrideGirl::defaultShoes, kShoesLook))
//
// Lists and defaults read the working copy when they run, never when built.
template <class Owner>
class WardrobeTable {
 public:
  // One way of wearing a default: wears it when the wearer has it, and says so.
  struct Choice {
    std::function<bool(bool effect)> wearIfPresent;
    std::function<void()> takeOff;
  };

  explicit WardrobeTable(Owner& owner) : owner_(owner) {}

  // A catalogue list: its items, the picture shown as thumbnail, the key that
  // stores the chosen position (empty: nothing stored and nothing locked), and how
  // an item is worn.
  template <class Data, class Item>
  ItemSource List(std::vector<Item> Data::*list, SpritePtr Item::*thumbnail, std::string_view key,
                  const Look<Owner, Item>& look) const {
    Owner* owner = &owner_;
    const Look<Owner, Item>* worn = &look;
    auto items = [owner, list]() -> std::vector<Item>& { return owner->catalogue().*list; };
    ItemSource source;
    source.selectionKey = key;
    source.count = [items] { return static_cast<int>(items().size()); };
    source.thumbnail = [items, thumbnail](int position) { return items()[position].*thumbnail; };
    source.unlocked = [items](int position) -> bool& { return items()[position].unlocked; };
    source.wear = [owner, items, worn](int position, bool effect) { owner->Wear(*worn, items()[position], effect); };
    return source;
  }

  // The wearer's default `field` worn with `look`. The field is a picture (present
  // when set), an item (present when the look's first picture is set) or an
  // optional item (present when there is one). `off` is what goes when the wearer
  // has no default: the look's own nodes unless given.
  template <class Wearer, class Field, class Item>
  Choice Pick(Field Wearer::*field, const Look<Owner, Item>& look) const {
    return Pick(field, look, look);
  }
  template <class Wearer, class Field, class Item, class OffItem>
  Choice Pick(Field Wearer::*field, const Look<Owner, Item>& look, const Look<Owner, OffItem>& off) const {
    Owner* owner = &owner_;
    const Look<Owner, Item>* worn = &look;
    const Look<Owner, OffItem>* gone = &off;
    Choice choice;
    choice.wearIfPresent = [owner, field, worn](bool effect) {
      const Wearer* wearer = owner->Wearer();
      if (!wearer) return false;
      const Field& value = wearer->*field;
      if constexpr (std::is_same_v<Field, SpritePtr>) {
        if (!value) return false;
        owner->Wear(*worn, value, effect);
      } else if constexpr (std::is_same_v<Field, std::optional<Item>>) {
        if (!value) return false;
        owner->Wear(*worn, *value, effect);
      } else {
        static_assert(std::is_same_v<Field, Item>, "a default is a picture, an item or an optional item");
        if (worn->parts.empty() || !(value.*(worn->parts.front().picture))) return false;
        owner->Wear(*worn, value, effect);
      }
      return true;
    };
    choice.takeOff = [owner, gone] { owner->TakeOff(*gone); };
    return choice;
  }

  // A category's default look: the first of `choices` that the wearer has; when it
  // has none, every choice's nodes are taken off and `message` (if any) is logged.
  std::function<void(bool effect)> Default(std::vector<Choice> choices, std::string_view message = {}) const {
    return [choices = std::move(choices), message](bool effect) {
      for (const Choice& choice : choices)
        if (choice.wearIfPresent(effect)) return;
      if (!message.empty()) Log::Info(std::string(message));
      for (const Choice& choice : choices) choice.takeOff();
    };
  }
  template <class Wearer, class Field, class Item>
  std::function<void(bool effect)> Default(Field Wearer::*field, const Look<Owner, Item>& look,
                                           std::string_view message = {}) const {
    return Default({Pick(field, look)}, message);
  }

  ItemCategory Row(std::string_view name, std::vector<ItemSource> lists,
                   std::function<void(bool effect)> wearDefault) const {
    return {name, std::move(lists), std::move(wearDefault)};
  }
  ItemCategory Row(std::string_view name, ItemSource list, std::function<void(bool effect)> wearDefault) const {
    return Row(name, std::vector<ItemSource>{std::move(list)}, std::move(wearDefault));
  }

 private:
  Owner& owner_;
};

}  // namespace wd
