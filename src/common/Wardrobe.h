#pragma once
#include <string_view>
#include <vector>

#include "common/CategoryItemList.h"
#include "common/ItemCategory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "shell/LeaveRule.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene controller behind every game that dresses something category by
// category: the bride, the groom and the cake. A wardrobe is a table of categories
// (ItemCategory rows, built by CatalogueWardrobe from the figure's outfit table)
// over a catalogue; this class owns
// what every table shares:
//
//   Start   makes the working copy of the catalogue (MakeWorkingCopy), finds the
//           figure's nodes and the category item list, then draws the figure.
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
//
// and the category item list with its rewarded unlock (an unlock is saved to the
// catalogue's unlock lists at once), putting items on and taking them off the
// figure (through the categories' rows, with the wardrobe's cheer), the stored
// choices, and leaving by the transition with the controller's leave rule. The
// controller's operations that the scene data and the game name (OpenDressCategory,
// ChangeDress, DefaultDress, DressCategoryRewarded, ...) are bound from the rows
// to the operations here.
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
  // Wears the item at `position` of a category's list `source` with the effect; a
  // position outside the list is logged and changes nothing.
  void WearItem(int category, int source, int position);
  // Wears the item whose position the category's first list stores, without the
  // effect; a stored position outside the list is logged and changes nothing.
  void WearStoredChoice(int category);
  void Leave(std::string_view sceneName);

 private:
  const ItemCategory* Category(int category) const;

  Settings settings_;
  std::vector<ItemCategory> categories_;
  CategoryItemList items_;
};

}  // namespace wd
