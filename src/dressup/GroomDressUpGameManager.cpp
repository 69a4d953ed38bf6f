#include "dressup/GroomDressUpGameManager.h"

#include <utility>

#include "common/SparkleEffect.h"
#include "menus/RewardedUnlockDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/GameBackKey.h"
#include "shell/LeaveRule.h"
#include "shell/PrefKeys.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

constexpr std::string_view kHead = "Head";
constexpr std::string_view kLeftHand = "LeftHand";
constexpr std::string_view kRightHand = "RightHand";

void Show(Image* image, const SpritePtr& sprite) {
  if (!image) return;
  image->node().SetActive(true);
  image->SetSprite(sprite);
}

void TakeOff(Image* image) {
  if (image) image->node().SetActive(false);
}

}  // namespace

// Wearable nodes below the groom, for the fields the scene leaves empty.
const std::array<GroomDressUpGameManager::Wearable, 7> GroomDressUpGameManager::kWearables = {{
    {&GroomDressUpGameManager::pants, "Pants"},
    {&GroomDressUpGameManager::jacket, "Jacket"},
    {&GroomDressUpGameManager::shoes, "Shoes"},
    {&GroomDressUpGameManager::flower, "Flower"},
    {&GroomDressUpGameManager::shirt, "Shirt"},
    {&GroomDressUpGameManager::tie, "Tie"},
    {&GroomDressUpGameManager::bowTie, "BowTie"},
}};

void GroomDressUpGameManager::Bind(ClassBinder<GroomDressUpGameManager>& b) {
  using M = GroomDressUpGameManager;
  b.Field("data", &M::data).Field("categoryItem", &M::categoryItem);
  b.Field("pants", &M::pants).Field("jacket", &M::jacket).Field("shoes", &M::shoes).Field("flower", &M::flower);
  b.Field("shirt", &M::shirt).Field("tie", &M::tie).Field("bowTie", &M::bowTie);

  b.Op("OpenFlowersCategory", &M::OpenFlowersCategory).Op("OpenShoesCategory", &M::OpenShoesCategory);
  b.Op("OpenPantsCategory", &M::OpenPantsCategory).Op("OpenShirtsCategory", &M::OpenShirtsCategory);
  b.Op("OpenJacketsCategory", &M::OpenJacketsCategory).Op("OpenTiesCategory", &M::OpenTiesCategory);
  b.Op("LoadNextLevel", &M::LoadNextLevel).Op("BackToMap", &M::BackToMap).Op("BackToHome", &M::BackToHome);
  b.Op("LoadDefaultGroom", &M::LoadDefaultGroom).Op("ChangeHead", &M::ChangeHead).Op("ChangeHands", &M::ChangeHands);
  b.Op("DefaultPants", &M::DefaultPants).Op("DefaultShirt", &M::DefaultShirt).Op("DefaultJacket", &M::DefaultJacket);
  b.Op("DefaultFlower", &M::DefaultFlower).Op("DefaultShoes", &M::DefaultShoes);
  b.Op("DefaultTieOrBowTie", &M::DefaultTieOrBowTie);
  b.Op("FlowerCategoryRewarded", &M::FlowerCategoryRewarded).Op("ShoesCategoryRewarded", &M::ShoesCategoryRewarded);
  b.Op("PantsCategoryRewarded", &M::PantsCategoryRewarded).Op("ShirtCategoryRewarded", &M::ShirtCategoryRewarded);
  b.Op("JacketCategoryRewarded", &M::JacketCategoryRewarded).Op("TiesCategoryRewarded", &M::TiesCategoryRewarded);
  b.Op("BowTiesCategoryRewarded", &M::BowTiesCategoryRewarded);
  b.Op("PlayParticles", &M::PlayParticles).Op("ClearItemsScroll", &M::ClearItemsScroll);

  // What the scene must hold, for --check-scenes.
  const std::string groom = "/Canvas/" + std::string(kGroom) + "/";
  for (const Wearable& wearable : kWearables) {
    b.Requires(groom + std::string(wearable.name));
    b.Requires(groom + std::string(wearable.name) + "/" + std::string(SparkleEffect::kParticle));
  }
  for (std::string_view part : {kHead, kLeftHand, kRightHand}) b.Requires(groom + std::string(part));
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
  const std::string dialog = "/Canvas/" + std::string(RewardedUnlockDialog::kDialog) + "/";
  for (std::string_view part : {RewardedUnlockDialog::kYesButton, RewardedUnlockDialog::kNoButton,
                                RewardedUnlockDialog::kTextLabel, RewardedUnlockDialog::kTitleLabel})
    b.Requires(dialog + std::string(part));
  b.Requires("/Canvas/Transition");
}

GroomDressUpGameManager::GroomDressUpGameManager() : working_(std::make_shared<GroomDressUpData>()) {
  BuildCategories();
}

template <class Item, class Worn>
ItemSource GroomDressUpGameManager::Source(std::vector<Item> GroomDressUpData::*list, SpritePtr Item::*thumbnail,
                                           std::string_view selectionKey,
                                           void (GroomDressUpGameManager::*change)(Worn, bool),
                                           void (GroomDressUpGameManager::*reward)(int)) {
  return ItemSource::Of(*this, &GroomDressUpGameManager::catalogue, list, thumbnail, selectionKey, change, reward);
}

ItemCategory GroomDressUpGameManager::MakeCategory(std::vector<ItemSource> sources,
                                                   void (GroomDressUpGameManager::*wearDefault)(bool)) {
  ItemCategory category;
  category.sources = std::move(sources);
  category.wearDefault = [this, wearDefault](bool effect) { (this->*wearDefault)(effect); };
  return category;
}

void GroomDressUpGameManager::BuildCategories() {
  using M = GroomDressUpGameManager;
  using D = GroomDressUpData;
  const auto item = &GroomDressUpItem::sprite;
  categories_[kFlowers] = MakeCategory(
      {Source(&D::flowers, item, PrefKeys::kGroomFlower, &M::ChangeFlower, &M::FlowerCategoryRewarded)},
      &M::DefaultFlower);
  categories_[kShoes] = MakeCategory(
      {Source(&D::shoes, &GroomShoes::Shoes, PrefKeys::kGroomShoes, &M::ChangeShoes, &M::ShoesCategoryRewarded)},
      &M::DefaultShoes);
  categories_[kPants] = MakeCategory(
      {Source(&D::pants, item, PrefKeys::kGroomPants, &M::ChangePants, &M::PantsCategoryRewarded)}, &M::DefaultPants);
  categories_[kShirts] = MakeCategory(
      {Source(&D::shirts, item, PrefKeys::kGroomShirt, &M::ChangeShirt, &M::ShirtCategoryRewarded)},
      &M::DefaultShirt);
  categories_[kJackets] = MakeCategory(
      {Source(&D::jackets, item, PrefKeys::kGroomJacket, &M::ChangeJacket, &M::JacketCategoryRewarded)},
      &M::DefaultJacket);
  // Source order is kTieList, kBowTieList; the remove button deletes both keys.
  categories_[kTies] = MakeCategory(
      {Source(&D::ties, item, PrefKeys::kGroomTie, &M::ChangeTie, &M::TiesCategoryRewarded),
       Source(&D::bowties, item, PrefKeys::kGroomBowTie, &M::ChangeBowTie, &M::BowTiesCategoryRewarded)},
      &M::DefaultTieOrBowTie);
}

// --- start-up and frames ---

void GroomDressUpGameManager::Start() {
  MakeWorkingCopy();
  canvas_ = Scene::Root("Canvas");
  FindWearables();
  items_.Find(kItemsScroll, categoryItem);
  items_.OnUnlocked([this] { working_->SaveUnlockedDataToPrefs(); });
  LoadDefaultGroom();
}

void GroomDressUpGameManager::MakeWorkingCopy() {
  if (data) {
    working_ = std::make_shared<GroomDressUpData>(*data);
  } else {
    Log::Error("GroomDressUpGameManager: no catalogue set on \"" + node().Path() + "\"; the lists stay empty");
    working_ = std::make_shared<GroomDressUpData>();
  }
  working_->LoadDataFromPrefs();
  data = working_;
}

void GroomDressUpGameManager::FindWearables() {
  Node* groom = canvas_ ? canvas_->Find(kGroom) : nullptr;
  if (!groom) return;
  for (const Wearable& wearable : kWearables) {
    Ref<Image>& field = this->*wearable.field;
    if (field) continue;
    Node* found = groom->Find(wearable.name);
    field = found ? found->GetComponent<Image>() : nullptr;
    if (found && !field) Log::Error("GroomDressUpGameManager: \"" + found->Path() + "\" has no Image");
  }
}

void GroomDressUpGameManager::Update() {
  if (GameBackKey::LeavePressed()) BackToMap();
}

// --- categories ---

void GroomDressUpGameManager::Open(Category category) { items_.Open(categories_[category], *this); }
void GroomDressUpGameManager::OpenFlowersCategory() { Open(kFlowers); }
void GroomDressUpGameManager::OpenShoesCategory() { Open(kShoes); }
void GroomDressUpGameManager::OpenPantsCategory() { Open(kPants); }
void GroomDressUpGameManager::OpenShirtsCategory() { Open(kShirts); }
void GroomDressUpGameManager::OpenJacketsCategory() { Open(kJackets); }
void GroomDressUpGameManager::OpenTiesCategory() { Open(kTies); }

void GroomDressUpGameManager::Reward(Category category, int source, int position) {
  items_.Reward(categories_[category], source, position);
}
void GroomDressUpGameManager::FlowerCategoryRewarded(int position) { Reward(kFlowers, 0, position); }
void GroomDressUpGameManager::ShoesCategoryRewarded(int position) { Reward(kShoes, 0, position); }
void GroomDressUpGameManager::PantsCategoryRewarded(int position) { Reward(kPants, 0, position); }
void GroomDressUpGameManager::ShirtCategoryRewarded(int position) { Reward(kShirts, 0, position); }
void GroomDressUpGameManager::JacketCategoryRewarded(int position) { Reward(kJackets, 0, position); }
void GroomDressUpGameManager::TiesCategoryRewarded(int position) { Reward(kTies, kTieList, position); }
void GroomDressUpGameManager::BowTiesCategoryRewarded(int position) { Reward(kTies, kBowTieList, position); }

void GroomDressUpGameManager::ClearItemsScroll() { items_.Clear(); }

void GroomDressUpGameManager::PlayParticles(Node* gObject) {
  if (gObject) SparkleEffect::Play(*gObject);
}

// --- the groom's start ---

void GroomDressUpGameManager::LoadDefaultGroom() {
  // The same seven keys the home button forgets: every visit starts afresh.
  WeddingResets::GroomDressUpHome();
  if (!catalogue().ChosenGroom())
    Log::Error("GroomDressUpGameManager: the catalogue has no groom at position " +
               std::to_string(catalogue().selectedGroomIndex) + "; the figure keeps the scene's head and hands");
  ChangeHead();
  ChangeHands();
  DefaultPants(false);
  DefaultShirt(false);
  DefaultShoes(false);
  DefaultTieOrBowTie(false);
  DefaultJacket(false);
  DefaultFlower(false);
}

void GroomDressUpGameManager::ShowGroomPart(std::string_view name, const SpritePtr& sprite) {
  Node* groom = canvas_ ? canvas_->Find(kGroom) : nullptr;
  Node* part = groom ? groom->Find(name) : nullptr;
  if (!part) return;
  if (Image* image = part->GetComponent<Image>()) image->SetSprite(sprite);
  else Log::Error("GroomDressUpGameManager: \"" + part->Path() + "\" has no Image");
}

void GroomDressUpGameManager::ChangeHead() {
  if (const Groom* groom = catalogue().ChosenGroom()) ShowGroomPart(kHead, groom->head);
}

void GroomDressUpGameManager::ChangeHands() {
  const Groom* groom = catalogue().ChosenGroom();
  if (!groom) return;
  ShowGroomPart(kLeftHand, groom->leftHand);
  ShowGroomPart(kRightHand, groom->rightHand);
}

// --- change and default operations ---

void GroomDressUpGameManager::Wear(Image* image, const SpritePtr& sprite, bool effect) {
  if (effect)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string(kShout));
  Show(image, sprite);
  if (effect && image) PlayParticles(&image->node());
}

void GroomDressUpGameManager::ChangePants(const SpritePtr& pant, bool effect) { Wear(pants.get(), pant, effect); }
void GroomDressUpGameManager::ChangeJacket(const SpritePtr& sprite, bool effect) { Wear(jacket.get(), sprite, effect); }
void GroomDressUpGameManager::ChangeShirt(const SpritePtr& sprite, bool effect) { Wear(shirt.get(), sprite, effect); }
void GroomDressUpGameManager::ChangeFlower(const SpritePtr& flowerSprite, bool effect) {
  Wear(flower.get(), flowerSprite, effect);
}
void GroomDressUpGameManager::ChangeShoes(const GroomShoes& newShoes, bool effect) {
  Wear(shoes.get(), newShoes.Shoes, effect);
}

// A tie and a bow tie never show together: each takes the other off.
void GroomDressUpGameManager::ChangeTie(const SpritePtr& tieSprite, bool effect) {
  Wear(tie.get(), tieSprite, effect);
  TakeOff(bowTie.get());
}

void GroomDressUpGameManager::ChangeBowTie(const SpritePtr& bowTieSprite, bool effect) {
  TakeOff(tie.get());
  Wear(bowTie.get(), bowTieSprite, effect);
}

void GroomDressUpGameManager::WearDefault(SpritePtr Groom::*picture,
                                          void (GroomDressUpGameManager::*change)(const SpritePtr&, bool),
                                          Image* node, bool effect) {
  const Groom* groom = catalogue().ChosenGroom();
  if (groom && groom->*picture) (this->*change)(groom->*picture, effect);
  else TakeOff(node);
}

void GroomDressUpGameManager::DefaultPants(bool effect) {
  WearDefault(&Groom::defaultPants, &GroomDressUpGameManager::ChangePants, pants.get(), effect);
}
void GroomDressUpGameManager::DefaultShirt(bool effect) {
  WearDefault(&Groom::defaultShirt, &GroomDressUpGameManager::ChangeShirt, shirt.get(), effect);
}
void GroomDressUpGameManager::DefaultJacket(bool effect) {
  WearDefault(&Groom::defaultJacket, &GroomDressUpGameManager::ChangeJacket, jacket.get(), effect);
}
void GroomDressUpGameManager::DefaultFlower(bool effect) {
  WearDefault(&Groom::defaultFlower, &GroomDressUpGameManager::ChangeFlower, flower.get(), effect);
}
void GroomDressUpGameManager::DefaultShoes(bool effect) {
  const Groom* groom = catalogue().ChosenGroom();
  if (groom && groom->defaultShoes.Shoes) ChangeShoes(groom->defaultShoes, effect);
  else TakeOff(shoes.get());
}
void GroomDressUpGameManager::DefaultTieOrBowTie(bool effect) {
  const Groom* groom = catalogue().ChosenGroom();
  if (groom && groom->defaultTie) {
    ChangeTie(groom->defaultTie, effect);
  } else if (groom && groom->defaultBowTie) {
    ChangeBowTie(groom->defaultBowTie, effect);
  } else {
    TakeOff(tie.get());
    TakeOff(bowTie.get());
  }
}

// --- leaving ---

void GroomDressUpGameManager::Leave(std::string sceneName) {
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kGroomDressUp));
}
void GroomDressUpGameManager::LoadNextLevel() { Leave(std::string(kNextScene)); }
void GroomDressUpGameManager::BackToMap() { Leave("MapScene"); }
void GroomDressUpGameManager::BackToHome() {
  WeddingResets::GroomDressUpHome();
  Leave("HomeScene");
}

}  // namespace wd
