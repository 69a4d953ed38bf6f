/*
 * Runs a dress-up scene from a table of categories: a category number is checked, its row looked
 * up, and the row's handlers or the item list do the work. Those handlers come back through Wear,
 * which resolves a look into image nodes and pictures and ends in Show, where the figure changes.
 * The derived controller supplies the working copy, the nodes, the drawing and the saving. Its
 * table must be set before a category is used, since an empty table rejects every number.
 */
#include "common/Wardrobe.h"

#include <string>

#include "common/SparkleEffect.h"
#include "menus/RewardedUnlockDialog.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/GameBackKey.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"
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
  // The table's lists read the working copy when they run, so it must exist before anything counts
  // or wears items. Drawing comes last because it needs the copy and the nodes found before it.
  MakeWorkingCopy();
  FindWearables();
  items_.Find(settings_.itemsScroll, categoryItem);
  items_.OnUnlocked([this] { SaveUnlocks(); });
  DrawFigure();
}

void Wardrobe::Update() {
  if (GameBackKey::LeavePressed()) BackToMap();
}

// --- categories ---

const ItemCategory* Wardrobe::Category(int category) const {
  // With three categories, 0 to 2 pass, while -1 and 3 are logged and give null. The pointer
  // refers into `categories_`, so it does not survive SetCategories.
  if (category >= 0 && category < static_cast<int>(categories_.size())) return &categories_[category];
  Log::Error(std::string(settings_.name) + ": no category " + std::to_string(category));
  return nullptr;
}

void Wardrobe::Open(int category) {
  if (const ItemCategory* row = Category(category)) items_.Open(*row, *this);
}

void Wardrobe::WearDefault(int category, bool effect) {
  if (const ItemCategory* row = Category(category); row && row->wearDefault) row->wearDefault(effect);
}

void Wardrobe::RequestReward(int category, int position, int source) {
  if (const ItemCategory* row = Category(category)) items_.RequestReward(*row, source, position, *this);
}

void Wardrobe::WearStoredChoice(int category) {
  const ItemCategory* row = Category(category);
  if (!row || row->sources.empty()) return;
  const ItemSource& source = row->sources.front();
  // A list without a key has no choice to restore, so it is left before its items are counted.
  if (!source.stored()) return;
  const StoredChoice::Report report{settings_.name, "its", "items", "the default stays"};
  if (std::optional<int> position = StoredChoice::Position(source.selectionKey, source.count(), report))
    source.wear(*position, false);
}

void Wardrobe::ClearItemsScroll() { items_.Clear(); }

void Wardrobe::PlayParticles(Node* gObject) {
  if (gObject) SparkleEffect::Play(*gObject);
}

// --- wearing ---

void Wardrobe::Show(std::span<const Shown> parts, std::span<Image* const> off, WearEffect how, bool effect) {
  if (effect && !settings_.cheer.empty())
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string(settings_.cheer));
  // Taking off comes first, so a node that is in both `off` and `parts` ends up shown.
  TakeOff(off);
  for (const Shown& part : parts) {
    if (!part.node) continue;
    part.node->node().SetActive(true);
    part.node->SetSprite(part.picture);
  }
  // A part without a picture had its sprite cleared above and is now hidden: for a hairstyle whose
  // `backHair` is null, the back layer goes off and keeps no old picture.
  for (const Shown& part : parts)
    if (part.node && !part.picture) part.node->node().SetActive(false);
  if (!effect || how == WearEffect::kCheerOnly) return;
  for (const Shown& part : parts) {
    if (!part.node || !part.picture) continue;
    // The sparkle already includes the bounce trigger. In the bounce branch a node without an
    // animator is passed over without a log line.
    if (how == WearEffect::kSparkle) {
      PlayParticles(&part.node->node());
    } else if (Animator* animator = part.node->GetComponent<Animator>()) {
      animator->SetTrigger(std::string(SparkleEffect::kTrigger));
    }
  }
}

void Wardrobe::TakeOff(std::span<Image* const> nodes) {
  for (Image* image : nodes)
    if (image) image->node().SetActive(false);
}

// --- leaving ---

void Wardrobe::Leave(std::string_view sceneName) {
  StartSequence(SceneTransition::Leave(std::string(sceneName), settings_.leaveRule));
}
void Wardrobe::LoadNextLevel() { Leave(settings_.nextScene); }
void Wardrobe::BackToMap() { Leave("MapScene"); }
void Wardrobe::BackToHome() {
  // Choices are forgotten before the transition starts; a null handler means this wardrobe keeps
  // them.
  if (settings_.forgetChoices) settings_.forgetChoices();
  Leave("HomeScene");
}

}  // namespace wd
