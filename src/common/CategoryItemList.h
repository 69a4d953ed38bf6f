#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "common/ItemCategory.h"
#include "menus/RewardedUnlockDialog.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Button.h"
#include "platform/core/Object.h"

namespace wd {

class Component;
class Node;

// The category item list of the dress-up and cake games: a scroll list whose
// content holds, as child 0, a remove button that belongs to the scene, and after
// it one item node per item of the open category, made from a template (a button
// with an ItemSlot naming its thumbnail and its lock badge). Content child 1 + i is item i of the category (counting through its
// sources in order). The scroll view node two levels above the content has an
// animator with the trigger "Open".
//
// A controller keeps one list, calls Find() when its scene starts, and opens its
// categories (ItemCategory, plain data) on its category buttons:
//   - the remove button puts the category's default look back with the effect and
//     deletes the category's keys;
//   - an unlocked item is worn with the effect and its position stored;
//   - a locked item offers the rewarded-unlock dialog; Yes asks for the video, and
//     an earned reward runs Reward() on the item.
// Every choice is committed at once; a list without a key stores nothing. The list
// holds one category at a time.
class CategoryItemList {
 public:
  static constexpr std::string_view kOpenTrigger = "Open";

  // Finds the content at `contentPath` below the root "Canvas", its remove button
  // and scroll view, and the rewarded-unlock dialog; `itemTemplate` is copied for
  // every item node. False (logged) when a part is missing.
  bool Find(std::string_view contentPath, PrefabPtr itemTemplate);
  // Runs after each rewarded unlock, before the store is committed: the controller
  // saves its catalogue's unlock lists there, so that an unlock paid for with an
  // advert survives leaving the scene.
  void OnUnlocked(std::function<void()> saveUnlocks) { saveUnlocks_ = std::move(saveUnlocks); }

  // Empties the list: removes the remove button's code-added listeners, destroys
  // every item node and scrolls the content back to its start.
  void Clear();
  // Empties the list and fills it with `category` on behalf of `owner`, the
  // controller (its handlers do nothing once the owner is gone); then sets the
  // trigger "Open" on the scroll view.
  void Open(const ItemCategory& category, const Component& owner);
  // Asks for the rewarded video of the item at `position` of `category`'s source
  // `source` on behalf of `owner` (as the dialog's Yes does); Reward() follows when
  // the reward is earned.
  void RequestReward(const ItemCategory& category, int source, int position, const Component& owner);
  // The reward for that item: wears it with the effect, unlocks it in the working
  // copy, hides its node's lock badge when the category is open, stores the choice,
  // saves the unlock lists and commits.
  void Reward(const ItemCategory& category, int source, int position);

  Node* content() const { return content_.get(); }
  const ItemCategory* openCategory() const { return open_; }
  // The node of an item of the open category; null when `category` is not open.
  Node* ItemNode(const ItemCategory& category, int source, int position) const;

 private:
  Button* RemoveButton() const;
  void AddItemNode(const ItemCategory& category, int source, int position, const Component& owner);
  void Click(const ItemCategory& category, int source, int position, const Component& owner);
  static void Remove(const ItemCategory& category);
  static void StoreChoice(const ItemSource& source, int position);
  static bool Holds(const ItemCategory& category, int source, int position);

  Ref<Node> content_;
  Ref<Animator> scrollAnimator_;
  PrefabPtr template_;
  RewardedUnlockDialog dialog_;
  std::function<void()> saveUnlocks_;
  const ItemCategory* open_ = nullptr;
  std::vector<int> firstNodeOfSource_;  // content child of each source's first item
};

}  // namespace wd
