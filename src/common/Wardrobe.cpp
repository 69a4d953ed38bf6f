/*
 * Runs a dressing scene over a table of categories: it checks the category, list and position
 * numbers it is given, then hands the work to the table's rows or to the item list. Start must
 * finish its steps before the other operations are of use, since they act on the working copy, the
 * rows and the item list set up there. Wearing goes through a row's `wear` handler, with the
 * effect for a player's pick and without it for a stored choice. Every way out of the scene ends
 * in Leave.
 */
#include "common/Wardrobe.h"

#include <string>

#include "common/SparkleEffect.h"
#include "menus/RewardedUnlockDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/GameBackKey.h"
#include "shell/SceneTransition.h"
#include "shell/StoredChoice.h"

namespace wd {

void Wardrobe::Bind(ClassBinder<Wardrobe>& b) {
  b.Field("categoryItem", &Wardrobe::categoryItem);
  b.Op("LoadNextLevel", &Wardrobe::LoadNextLevel).Op("BackToMap", &Wardrobe::BackToMap);
  b.Op("BackToHome", &Wardrobe::BackToHome);
  b.Op("PlayParticles", &Wardrobe::PlayParticles).Op("ClearItemsScroll", &Wardrobe::ClearItemsScroll);

  // What every wardrobe scene must hold, for --check-scenes.
  const std::string dialog = "/Canvas/" + std::string(RewardedUnlockDialog::kDialog) + "/";
  for (std::string_view part : {RewardedUnlockDialog::kYesButton, RewardedUnlockDialog::kNoButton,
                                RewardedUnlockDialog::kTextLabel, RewardedUnlockDialog::kTitleLabel})
    b.Requires(dialog + std::string(part));
  b.Requires("/Canvas/Transition");
}

// --- start-up and frames ---

void Wardrobe::Start() {
  MakeWorkingCopy();
  FindWearables();
  items_.Find(settings_.itemsScroll, categoryItem);
  // Unlocks go into the working copy, so they last beyond the scene only once SaveUnlocks has run.
  items_.OnUnlocked([this] { SaveUnlocks(); });
  DrawFigure();
}

void Wardrobe::Update() {
  if (GameBackKey::LeavePressed()) BackToMap();
}

// --- categories ---

const ItemCategory* Wardrobe::Category(int category) const {
  // With three categories, 0 to 2 pass, while -1 and 3 are logged and give null, which callers
  // must test. The pointer leads into `categories_`, so replacing the table invalidates it.
  if (category >= 0 && category < static_cast<int>(categories_.size())) return &categories_[category];
  Log::Error(std::string(settings_.name) + ": no category " + std::to_string(category));
  return nullptr;
}

void Wardrobe::Open(int category) {
  if (const ItemCategory* row = Category(category)) items_.Open(*row, *this);
}

void Wardrobe::WearDefault(int category, bool effect) {
  // A row may carry no default handler, and calling an empty std::function would throw.
  if (const ItemCategory* row = Category(category); row && row->wearDefault) row->wearDefault(effect);
}

void Wardrobe::RequestReward(int category, int position, int source) {
  if (const ItemCategory* row = Category(category)) items_.RequestReward(*row, source, position, *this);
}

void Wardrobe::WearItem(int category, int source, int position) {
  const ItemCategory* row = Category(category);
  if (!row || source < 0 || source >= static_cast<int>(row->sources.size())) return;
  const ItemSource& list = row->sources[source];
  if (position >= 0 && position < list.count()) return list.wear(position, true);
  Log::Error(std::string(settings_.name) + ": no item " + std::to_string(position) + " in the " +
             std::string(row->name) + " list");
}

void Wardrobe::WearStoredChoice(int category) {
  const ItemCategory* row = Category(category);
  if (!row || row->sources.empty()) return;
  const ItemSource& source = row->sources.front();
  if (!source.stored()) return;
  const StoredChoice::Report report{settings_.name, "its", "items", "the default stays"};
  // The test is on the optional, not on the number, so a stored position 0 is worn like any other.
  if (std::optional<int> position = StoredChoice::Position(source.selectionKey, source.count(), report))
    source.wear(*position, false);
}

void Wardrobe::ClearItemsScroll() { items_.Clear(); }

void Wardrobe::PlayParticles(Node* gObject) {
  if (gObject) SparkleEffect::Play(*gObject);
}

// --- leaving ---

void Wardrobe::Leave(std::string_view sceneName) {
  StartSequence(SceneTransition::Leave(std::string(sceneName), settings_.leaveRule));
}
void Wardrobe::LoadNextLevel() { Leave(settings_.nextScene); }
void Wardrobe::BackToMap() { Leave("MapScene"); }
void Wardrobe::BackToHome() {
  // The handler is optional, hence the null test; it runs before the transition is started.
  if (settings_.forgetChoices) settings_.forgetChoices();
  Leave("HomeScene");
}

}  // namespace wd
