#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/Look.h"
#include "common/Outfit.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/StoredChoice.h"
#include "shell/UnlockList.h"

namespace wd {

// A figure's outfit table: one row per category of what the figure wears, read by
// every scene that dresses the figure (the dressing scene, the cake maker, the
// ceremony). `Figure` is the figure component whose parts the looks name, `Data`
// the catalogue, `Wearer` the record that holds the defaults (the chosen girl or
// groom; the catalogue itself for the cake), found by `wearerOf`.
//
// A row: the category's name, its catalogue list(s), and for each list its choice
// key, unlock key, look on the figure, default and the operations the game names.
// The rows are where the keys of the preference store are written (the resets and
// the catalogue's unlock lists take them from here) and where the catalogue's lists
// are named (the catalogue binds them from here, BindLists).
// Lists and defaults read the catalogue they are handed when they run, so one table
// serves every copy of the catalogue.
template <class Figure, class Data, class Wearer>
class OutfitTable {
 public:
  using Effects = Outfit::Effects;

  // A list of the catalogue, by its name in the catalogue's data file.
  template <class Item>
  struct Catalogue {
    std::string_view name;
    std::vector<Item> Data::*list;
  };

  // One catalogue list of a category.
  struct List {
    std::string_view listName;   // the list's name in the catalogue's data file
    std::string_view choiceKey;  // stores the chosen position; empty: nothing stored, nothing locked
    std::string_view unlockKey;  // the list's unlock list; empty: kept by another row's list, or none
    bool outlivesWedding = false;  // no reset forgets the choice, and the dressing scene does not wear it again
    std::string_view changeOp;   // wears the item at a position with the effect
    std::string_view rewardOp;   // asks for the video that unlocks an item; empty: none bound
    std::vector<Ref<Image> Figure::*> parts;  // the figure parts its look dresses
    std::function<int(const Data&)> count;
    std::function<SpritePtr(const Data&, int position)> thumbnail;
    std::function<bool&(Data&, int position)> unlocked;
    std::function<void(Figure&, const Data&, int position, Effects)> wear;
    // Wears the wearer's default of this list; false when there is none.
    std::function<bool(Figure&, const Data&, Effects)> wearDefault;
    std::function<void(Data&)> restoreUnlocks;
    std::function<void(const Data&)> storeUnlocks;
    std::function<void(FieldBinder<Data>&)> bind;

    bool stored() const { return !choiceKey.empty(); }
  };

  // One category.
  struct Row {
    std::string_view name;
    std::string_view openOp;     // fills the item list; empty: no category button
    std::string_view defaultOp;  // puts the wearer's default back
    std::vector<List> lists;     // shown one after the other in the item list
    std::string_view noDefault = {};  // logged when the wearer has none of the lists' defaults
    // What goes when the wearer has no default; empty: every list's parts.
    std::vector<Ref<Image> Figure::*> offWithoutDefault = {};
  };

  // The operations of a category with one list, as the game names them.
  struct Ops {
    std::string_view open;
    std::string_view change;
    std::string_view wearDefault;
    std::string_view reward;
  };
  // The keys of a list in the preference store, and whether its choice outlives a
  // wedding (the cake's stand).
  struct Keys {
    std::string_view choice;
    std::string_view unlock;
    bool outlivesWedding = false;
  };

  explicit OutfitTable(const Wearer* (*wearerOf)(const Data&)) : wearerOf_(wearerOf) {}

  // The figure's one table, built on first use; each figure's table file defines it
  // (BrideOutfit, GroomOutfit, CakeOutfit).
  static const OutfitTable& Rows();

  // A list: the catalogue's list `catalogue` (by its name in the data file) worn with
  // `look` (its first picture is the thumbnail, unless the item has a `thumbnail` of
  // its own), the wearer's default `field` (a picture, an item or an optional item),
  // its keys and its change and reward operations.
  template <class Item, class Field>
  List Items(Catalogue<Item> catalogue, const Look<Figure, Item>& look, Field Wearer::*field, Keys keys,
             std::string_view changeOp, std::string_view rewardOp) const;

  // A category of one list.
  template <class Item, class Field>
  OutfitTable& Row1(std::string_view name, Catalogue<Item> list, const Look<Figure, Item>& look,
                    Field Wearer::*field, Keys keys, Ops ops, std::string_view noDefault = {}) {
    return Add({name, ops.open, ops.wearDefault, {Items(list, look, field, keys, ops.change, ops.reward)}, noDefault});
  }
  OutfitTable& Add(Row row) {
    rows_.push_back(std::move(row));
    return *this;
  }

  const std::vector<Row>& rows() const { return rows_; }
  // The choice keys, row by row and list by list; with `forgotten`, only those a reset
  // forgets.
  std::vector<std::string_view> ChoiceKeys(bool forgotten = false) const;
  std::vector<std::string_view> UnlockKeys() const;
  const Wearer* WearerOf(const Data& data) const { return wearerOf_(data); }

  // The row's default: the first list's default that the wearer has; with none,
  // `noDefault` is logged and the row's parts go.
  void WearDefault(const Row& row, Figure& figure, const Data& data, Effects effects) const;
  // The finale: every row with a choice key shows, list by list, the stored item,
  // else the list's default unless another list of the row holds a stored item,
  // else nothing. A stored position outside its list is logged as `report` says and
  // counts as no choice.
  void ShowChosen(Figure& figure, const Data& data, const StoredChoice::Report& report) const;
  // Every list's unlock list read into, or stored from, `data`.
  void RestoreUnlocks(Data& data) const;
  void StoreUnlocks(const Data& data) const;
  // Binds every list the rows name to the catalogue's fields, once each.
  void BindLists(FieldBinder<Data>& b) const;

 private:
  static void TakeOff(Figure& figure, const std::vector<Ref<Image> Figure::*>& parts) {
    for (auto part : parts)
      if (Image* image = (figure.*part).get()) image->node().SetActive(false);
  }

  const Wearer* (*wearerOf_)(const Data&);
  std::vector<Row> rows_;
};

template <class Figure, class Data, class Wearer>
template <class Item, class Field>
auto OutfitTable<Figure, Data, Wearer>::Items(Catalogue<Item> catalogue, const Look<Figure, Item>& look,
                                              Field Wearer::*field, Keys keys, std::string_view changeOp,
                                              std::string_view rewardOp) const -> List {
  const Look<Figure, Item>* worn = &look;
  const auto wearerOf = wearerOf_;
  const auto list = catalogue.list;
  List out;
  out.listName = catalogue.name;
  out.bind = [catalogue](FieldBinder<Data>& b) { b.Field(std::string(catalogue.name), catalogue.list); };
  out.choiceKey = keys.choice;
  out.unlockKey = keys.unlock;
  out.outlivesWedding = keys.outlivesWedding;
  out.changeOp = changeOp;
  out.rewardOp = rewardOp;
  for (const auto& part : look.parts) out.parts.push_back(part.node);
  out.count = [list](const Data& data) { return static_cast<int>((data.*list).size()); };
  const auto thumbnail = look.parts.front().picture;
  out.thumbnail = [list, thumbnail](const Data& data, int position) {
    const Item& item = (data.*list)[position];
    if constexpr (requires { item.thumbnail; })
      if (item.thumbnail) return item.thumbnail;
    return item.*thumbnail;
  };
  out.unlocked = [list](Data& data, int position) -> bool& { return (data.*list)[position].unlocked; };
  out.wear = [list, worn](Figure& figure, const Data& data, int position, Effects effects) {
    Outfit::Wear(figure, *worn, (data.*list)[position], effects);
  };
  out.wearDefault = [field, worn, wearerOf](Figure& figure, const Data& data, Effects effects) {
    const Wearer* wearer = wearerOf(data);
    if (!wearer) return false;
    const Field& value = wearer->*field;
    if constexpr (std::is_same_v<Field, SpritePtr>) {
      if (!value) return false;
      Item item;
      item.*(worn->parts.front().picture) = value;
      Outfit::Wear(figure, *worn, item, effects);
    } else if constexpr (std::is_same_v<Field, std::optional<Item>>) {
      if (!value) return false;
      Outfit::Wear(figure, *worn, *value, effects);
    } else {
      static_assert(std::is_same_v<Field, Item>, "a default is a picture, an item or an optional item");
      if (!(value.*(worn->parts.front().picture))) return false;
      Outfit::Wear(figure, *worn, value, effects);
    }
    return true;
  };
  if (!keys.unlock.empty()) {
    const std::string_view key = keys.unlock;
    out.restoreUnlocks = [list, key](Data& data) { UnlockList::Restore(data.*list, key); };
    out.storeUnlocks = [list, key](const Data& data) { UnlockList::Store(data.*list, key); };
  }
  return out;
}

template <class Figure, class Data, class Wearer>
void OutfitTable<Figure, Data, Wearer>::WearDefault(const Row& row, Figure& figure, const Data& data,
                                                    Effects effects) const {
  for (const List& list : row.lists)
    if (list.wearDefault(figure, data, effects)) return;
  if (!row.noDefault.empty()) Log::Info(std::string(row.noDefault));
  if (!row.offWithoutDefault.empty()) return TakeOff(figure, row.offWithoutDefault);
  for (const List& list : row.lists) TakeOff(figure, list.parts);
}

template <class Figure, class Data, class Wearer>
void OutfitTable<Figure, Data, Wearer>::ShowChosen(Figure& figure, const Data& data,
                                                   const StoredChoice::Report& report) const {
  for (const Row& row : rows_) {
    if (!row.lists.front().stored()) continue;
    std::vector<std::optional<int>> chosen;
    int storedLists = 0;
    for (const List& list : row.lists) {
      chosen.push_back(list.stored() ? StoredChoice::Position(list.choiceKey, list.count(data), report) : std::nullopt);
      storedLists += chosen.back().has_value();
    }
    for (size_t i = 0; i < row.lists.size(); ++i) {
      const List& list = row.lists[i];
      if (chosen[i]) list.wear(figure, data, *chosen[i], {});
      else if (storedLists > 0 || !list.wearDefault(figure, data, {})) TakeOff(figure, list.parts);
    }
  }
}

template <class Figure, class Data, class Wearer>
std::vector<std::string_view> OutfitTable<Figure, Data, Wearer>::ChoiceKeys(bool forgotten) const {
  std::vector<std::string_view> keys;
  for (const Row& row : rows_)
    for (const List& list : row.lists)
      if (list.stored() && !(forgotten && list.outlivesWedding)) keys.push_back(list.choiceKey);
  return keys;
}

template <class Figure, class Data, class Wearer>
std::vector<std::string_view> OutfitTable<Figure, Data, Wearer>::UnlockKeys() const {
  std::vector<std::string_view> keys;
  for (const Row& row : rows_)
    for (const List& list : row.lists)
      if (!list.unlockKey.empty()) keys.push_back(list.unlockKey);
  return keys;
}

template <class Figure, class Data, class Wearer>
void OutfitTable<Figure, Data, Wearer>::RestoreUnlocks(Data& data) const {
  for (const Row& row : rows_)
    for (const List& list : row.lists)
      if (list.restoreUnlocks) list.restoreUnlocks(data);
}

template <class Figure, class Data, class Wearer>
void OutfitTable<Figure, Data, Wearer>::BindLists(FieldBinder<Data>& b) const {
  std::vector<std::string_view> bound;
  for (const Row& row : rows_)
    for (const List& list : row.lists) {
      if (std::find(bound.begin(), bound.end(), list.listName) != bound.end()) continue;
      bound.push_back(list.listName);
      list.bind(b);
    }
}

template <class Figure, class Data, class Wearer>
void OutfitTable<Figure, Data, Wearer>::StoreUnlocks(const Data& data) const {
  for (const Row& row : rows_)
    for (const List& list : row.lists)
      if (list.storeUnlocks) list.storeUnlocks(data);
}

}  // namespace wd
