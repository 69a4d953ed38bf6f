#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "common/CategoryItemList.h"
#include "common/ItemCategory.h"
#include "common/Look.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "shell/LeaveRule.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene controller behind every game that dresses something category by
// category: the bride, the groom and the cake. A wardrobe is a table of categories
// (ItemCategory rows, built with WardrobeTable) over a catalogue; this class owns
// what every table shares:
//
//   Start   makes the working copy of the catalogue (MakeWorkingCopy), finds the
//           figure's nodes and the category item list, then draws the figure.
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
//
// and the category item list with its rewarded unlock (an unlock is saved to the
// catalogue's unlock lists at once), putting items on and taking them off the
// figure (Wear, with the wardrobe's cheer and each look's effect), the stored
// choices, and leaving by the transition with the controller's leave rule. The
// controller's operations that the scene data and the game name (OpenDressCategory,
// ChangeDress, DefaultDress, DressCategoryRewarded, ...) are one-line entries into
// the operations here.
class Wardrobe : public Component {
 public:
  // What differs between the wardrobes beyond their tables.
  struct Settings {
    std::string_view name;         // the controller's type, for messages
    std::string_view itemsScroll;  // the list content below "Canvas"
    std::string_view nextScene;    // where LoadNextLevel leads
    LeaveRule leaveRule;           // the ad occasion of each leave
    void (*forgetChoices)();       // what BackToHome forgets first
    std::string_view cheer;        // the sound of a worn item; empty: none
  };

  PrefabPtr categoryItem;  // the item node template

  // The wardrobe's categories hold handlers on this controller; a copy would act on
  // the original.
  Wardrobe(const Wardrobe&) = delete;
  static void Bind(ClassBinder<Wardrobe>& b);

  // Leaving: to the next scene, the map, or home (which first forgets the choices).
  void LoadNextLevel();
  void BackToMap();
  void BackToHome();
  void ClearItemsScroll();
  void PlayParticles(Node* gObject);

  CategoryItemList& itemList() { return items_; }
  const Settings& settings() const { return settings_; }

  // Shows `item` as `look` says on the controller's nodes; with `effect`, the cheer
  // first and the look's effect on every node shown afterwards.
  template <class Owner, class Item>
  void Wear(const Look<Owner, Item>& look, const Item& item, bool effect);
  // The same for an item of a single picture, given by its picture.
  template <class Owner, class Item>
  void Wear(const Look<Owner, Item>& look, const SpritePtr& picture, bool effect);
  // Takes off every node of `look`.
  template <class Owner, class Item>
  void TakeOff(const Look<Owner, Item>& look);

  void Start() override;
  void Update() override;

 protected:
  explicit Wardrobe(Settings settings) : settings_(settings) {}

  // Start's steps, in this order.
  virtual void MakeWorkingCopy() = 0;
  virtual void FindWearables() {}
  virtual void DrawFigure() = 0;
  // Saves the working copy's unlock lists after each rewarded unlock.
  virtual void SaveUnlocks() = 0;

  // The table, in the order of the controller's category numbers.
  void SetCategories(std::vector<ItemCategory> categories) { categories_ = std::move(categories); }
  void Open(int category);
  void WearDefault(int category, bool effect);
  // Asks for the rewarded video of an item of a category's list `source`.
  void RequestReward(int category, int position, int source = 0);
  // Wears the item whose position the category's first list stores, without the
  // effect; a stored position outside the list is logged and changes nothing.
  void WearStoredChoice(int category);
  void Leave(std::string_view sceneName);

 private:
  struct Shown {
    Image* node;
    SpritePtr picture;
  };
  void Show(std::span<const Shown> parts, std::span<Image* const> off, WearEffect how, bool effect);
  static void TakeOff(std::span<Image* const> nodes);
  const ItemCategory* Category(int category) const;

  Settings settings_;
  std::vector<ItemCategory> categories_;
  CategoryItemList items_;
};

template <class Owner, class Item>
void Wardrobe::Wear(const Look<Owner, Item>& look, const Item& item, bool effect) {
  Owner& owner = static_cast<Owner&>(*this);
  std::vector<Shown> parts;
  for (const auto& part : look.parts) parts.push_back({(owner.*part.node).get(), item.*part.picture});
  std::vector<Image*> off;
  for (auto node : look.off) off.push_back((owner.*node).get());
  Show(parts, off, look.effect, effect);
}

template <class Owner, class Item>
void Wardrobe::Wear(const Look<Owner, Item>& look, const SpritePtr& picture, bool effect) {
  Item item;
  item.sprite = picture;
  Wear(look, item, effect);
}

template <class Owner, class Item>
void Wardrobe::TakeOff(const Look<Owner, Item>& look) {
  Owner& owner = static_cast<Owner&>(*this);
  std::vector<Image*> nodes;
  for (const auto& part : look.parts) nodes.push_back((owner.*part.node).get());
  TakeOff(nodes);
}

}  // namespace wd
