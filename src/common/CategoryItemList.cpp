/*
 * Fills the scroll list with one category's items and turns clicks into worn, stored or rewarded
 * choices. Open clears the list and builds the nodes; a node's button leads to Click, which wears
 * and stores an unlocked item or shows the dialog for a locked one, and an earned reward ends in
 * Reward. Find has to locate the content before Open can work. The handlers keep the addresses of
 * the list and the category, so both must outlive the item nodes and a pending reward.
 */
#include "common/CategoryItemList.h"

#include <string>

#include "ads/RewardedRequest.h"
#include "common/ItemSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScrollView.h"

namespace wd {

// Only missing content ends the search early; other missing parts are logged, and the list can
// still open without them although the result is false.
bool CategoryItemList::Find(std::string_view contentPath, PrefabPtr itemTemplate) {
  template_ = std::move(itemTemplate);
  if (!template_) Log::Error("CategoryItemList: no item template; categories open without items");
  content_ = Scene::FindPath("Canvas/" + std::string(contentPath));
  if (!content_) {
    Log::Error("CategoryItemList: no list content \"Canvas/" + std::string(contentPath) + "\"");
    return false;
  }
  if (!RemoveButton()) Log::Error("CategoryItemList: child 0 of \"" + content_->Path() + "\" is not a remove button");
  Node* scroll = content_->parent() ? content_->parent()->parent() : nullptr;
  scrollAnimator_ = scroll ? scroll->GetComponent<Animator>() : nullptr;
  if (!scrollAnimator_) Log::Error("CategoryItemList: the scroll view above \"" + content_->Path() + "\" has no Animator");
  const bool dialogFound = dialog_.Find();
  return template_ && RemoveButton() && scrollAnimator_ && dialogFound;
}

Button* CategoryItemList::RemoveButton() const {
  Node* content = content_.get();
  Node* first = content ? content->child(0) : nullptr;
  return first ? first->GetComponent<Button>() : nullptr;
}

void CategoryItemList::Clear() {
  Node* content = content_.get();
  if (!content) return;
  // Without this each Open would add one more handler, and the remove button would also reset
  // categories opened earlier.
  if (Button* remove = RemoveButton()) remove->onClick.RemoveAllListeners();
  while (content->childCount() > 1) content->child(-1)->Destroy();  // Destroy detaches at once
  content->SetAnchoredPosition({0, 0});
  if (ScrollView* scroll = scrollAnimator_ ? scrollAnimator_->GetComponent<ScrollView>() : nullptr) scroll->StopMovement();
  open_ = nullptr;
  firstNodeOfSource_.clear();
}

void CategoryItemList::Open(const ItemCategory& category, const Component& owner) {
  if (!content_) {
    Log::Error("CategoryItemList: the list was not found; the category cannot open");
    return;
  }
  Clear();
  // The handlers test this reference when they run, since the owner may be gone by then.
  const Ref<const Component> asker = &owner;
  if (Button* remove = RemoveButton()) {
    remove->onClick.AddListener([asker, c = &category] {
      if (asker) Remove(*c);
    });
  }
  // Set after Clear, which resets it to null.
  open_ = &category;
  for (int s = 0; s < static_cast<int>(category.sources.size()); ++s) {
    // The child count before a source's items is the index of its first one. With sources of 3 and
    // 2 items the entries are 1 and 4, as child 0 is the remove button; item 1 of the second
    // source is then child 5.
    firstNodeOfSource_.push_back(content_->childCount());
    const int count = category.sources[s].count();
    for (int position = 0; position < count; ++position) AddItemNode(category, s, position, owner);
  }
  if (Animator* animator = scrollAnimator_.get()) animator->SetTrigger(std::string(kOpenTrigger));
}

void CategoryItemList::AddItemNode(const ItemCategory& category, int source, int position, const Component& owner) {
  if (!template_ || !template_->root()) return;
  Node* item = Node::Instantiate(*template_->root(), content_.get());
  const ItemSource& from = category.sources[source];
  if (ItemSlot* slot = item->GetComponent<ItemSlot>()) slot->Show(from.thumbnail(position), from.locked(position));
  else Log::Error("CategoryItemList: the item template \"" + template_->path() + "\" has no ItemSlot");
  Button* button = item->GetComponent<Button>();
  if (!button) {
    Log::Error("CategoryItemList: the item template \"" + template_->path() + "\" is not a button");
    return;
  }
  const Ref<const Component> asker = &owner;
  // Captures positions, not the lock state, so that Click sees the state at the moment of the
  // click.
  button->onClick.AddListener([this, asker, c = &category, source, position] {
    if (const Component* controller = asker.get()) Click(*c, source, position, *controller);
  });
}

void CategoryItemList::Click(const ItemCategory& category, int source, int position, const Component& owner) {
  const ItemSource& from = category.sources[source];
  // An item rewarded while the list is open takes this branch on its next click, without the
  // dialog.
  if (!from.locked(position)) {
    from.wear(position, true);
    StoreChoice(from, position);
    return;
  }
  // The dialog replaces the Yes handler of any earlier locked item: Yes answers this one.
  // The list belongs to `owner`, and a reward reaches it only while the owner exists.
  dialog_.Show(owner, [this, c = &category, source, position] { Reward(*c, source, position); });
}

void CategoryItemList::RequestReward(const ItemCategory& category, int source, int position,
                                     const Component& owner) {
  RewardedRequest::Start(owner, [this, c = &category, source, position] { Reward(*c, source, position); });
}

void CategoryItemList::Remove(const ItemCategory& category) {
  if (category.wearDefault) category.wearDefault(true);
  bool forgot = false;
  // The keys of all sources go first and one Save commits them together; a category without keys
  // skips the Save.
  for (const ItemSource& source : category.sources) {
    if (!source.stored()) continue;
    Prefs::DeleteKey(source.selectionKey);
    forgot = true;
  }
  if (forgot) Prefs::Save();
}

void CategoryItemList::StoreChoice(const ItemSource& source, int position) {
  if (!source.stored()) return;
  Prefs::SetInt(source.selectionKey, position);
  Prefs::Save();
}

bool CategoryItemList::Holds(const ItemCategory& category, int source, int position) {
  return source >= 0 && source < static_cast<int>(category.sources.size()) && position >= 0 &&
         position < category.sources[source].count();
}

void CategoryItemList::Reward(const ItemCategory& category, int source, int position) {
  // The reward arrives later than the request, so the position is checked again before it is used
  // as an index.
  if (!Holds(category, source, position)) {
    Log::Error("CategoryItemList: no item " + std::to_string(position) + " to reward in list " + std::to_string(source));
    return;
  }
  const ItemSource& from = category.sources[source];
  from.wear(position, true);
  // Writes through the returned reference; saveUnlocks_ below relies on the flag being set
  // already.
  from.unlocked(position) = true;
  // Null when another category has been opened meanwhile: the badge is skipped, but the item is
  // still worn, unlocked and stored.
  if (Node* item = ItemNode(category, source, position))
    if (ItemSlot* slot = item->GetComponent<ItemSlot>()) slot->HideLock();
  // Does not use StoreChoice, which would commit before the unlock flags are written; the Save at
  // the end covers both.
  if (from.stored()) Prefs::SetInt(from.selectionKey, position);
  if (saveUnlocks_) saveUnlocks_();
  Prefs::Save();
}

Node* CategoryItemList::ItemNode(const ItemCategory& category, int source, int position) const {
  Node* content = content_.get();
  // Categories are compared by address, so an equal copy does not count as the open one.
  if (!content || open_ != &category || !Holds(category, source, position)) return nullptr;
  return content->child(firstNodeOfSource_[source] + position);
}

}  // namespace wd
