#include "dressup/BrideDressUpGameManager.h"

#include <utility>

#include "common/BrideFigure.h"
#include "common/SparkleEffect.h"
#include "menus/RewardedUnlockDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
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

void Show(Image* image, const SpritePtr& sprite) {
  if (!image) return;
  image->node().SetActive(true);
  image->SetSprite(sprite);
}

}  // namespace

// Wearable nodes below "Canvas", for the fields the scene leaves empty.
const std::array<BrideDressUpGameManager::Wearable, 12> BrideDressUpGameManager::kWearables = {{
    {&BrideDressUpGameManager::frontHairNode,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Neck/Head/HairFront", false},
    {&BrideDressUpGameManager::backHairNode, "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/BackHair1",
     false},
    {&BrideDressUpGameManager::earringLeft,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Neck/Head/EarringLeft", true},
    {&BrideDressUpGameManager::earringRight,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Neck/Head/EarringRight", true},
    {&BrideDressUpGameManager::bouquet,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Bouquet", true},
    {&BrideDressUpGameManager::bracelet,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Bracelet", true},
    {&BrideDressUpGameManager::tiara,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Neck/Head/Tiara", true},
    {&BrideDressUpGameManager::dress, "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Dress",
     true},
    {&BrideDressUpGameManager::veil, "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Veil", true},
    {&BrideDressUpGameManager::shoeLeft,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/ShoesHolder/ShoeLeft", true},
    {&BrideDressUpGameManager::shoeRight,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/ShoesHolder/ShoeRight", true},
    {&BrideDressUpGameManager::necklace,
     "MainMenu/AnimationHolder/PrincessFinalDressUp/AnimationHolder/Legs/Body/Necklace", true},
}};

void BrideDressUpGameManager::Bind(ClassBinder<BrideDressUpGameManager>& b) {
  using M = BrideDressUpGameManager;
  b.Field("data", &M::data).Field("categoryItem", &M::categoryItem);
  b.Field("frontHairNode", &M::frontHairNode).Field("backHairNode", &M::backHairNode);
  b.Field("earringLeft", &M::earringLeft).Field("earringRight", &M::earringRight);
  b.Field("bouquet", &M::bouquet).Field("bracelet", &M::bracelet).Field("tiara", &M::tiara);
  b.Field("dress", &M::dress).Field("veil", &M::veil).Field("shoeLeft", &M::shoeLeft);
  b.Field("shoeRight", &M::shoeRight).Field("necklace", &M::necklace);

  b.Op("OpenDressCategory", &M::OpenDressCategory).Op("OpenShoesCategory", &M::OpenShoesCategory);
  b.Op("OpenNecklaceCategory", &M::OpenNecklaceCategory).Op("OpenEarringsCategory", &M::OpenEarringsCategory);
  b.Op("OpenBraceletCategory", &M::OpenBraceletCategory).Op("OpenHairCategory", &M::OpenHairCategory);
  b.Op("OpenTiarasCategory", &M::OpenTiarasCategory).Op("OpenBouqetsCategory", &M::OpenBouqetsCategory);
  b.Op("OpenVeilsCategory", &M::OpenVeilsCategory);
  b.Op("LoadNextLevel", &M::LoadNextLevel).Op("BackToMap", &M::BackToMap).Op("BackToHome", &M::BackToHome);
  b.Op("DefaultDress", &M::DefaultDress).Op("DefaultHair", &M::DefaultHair).Op("DefaultVeil", &M::DefaultVeil);
  b.Op("DefaultBouquet", &M::DefaultBouquet).Op("DefaultBracelet", &M::DefaultBracelet);
  b.Op("DefaultEarrings", &M::DefaultEarrings).Op("DefaultTiara", &M::DefaultTiara);
  b.Op("DefaultShoes", &M::DefaultShoes).Op("DefaultNecklace", &M::DefaultNecklace);
  b.Op("DressCategoryRewarded", &M::DressCategoryRewarded).Op("ShoesCategoryRewarded", &M::ShoesCategoryRewarded);
  b.Op("NeklaceCategoryRewarded", &M::NeklaceCategoryRewarded)
      .Op("EarringsCategoryRewarded", &M::EarringsCategoryRewarded);
  b.Op("BraceletCategoryRewarded", &M::BraceletCategoryRewarded).Op("HairCategoryRewarded", &M::HairCategoryRewarded);
  b.Op("TiarasCategoryRewarded", &M::TiarasCategoryRewarded)
      .Op("BouquetsCategoryRewarded", &M::BouquetsCategoryRewarded);
  b.Op("VeilsCategoryRewarded", &M::VeilsCategoryRewarded);
  b.Op("PlayParticles", &M::PlayParticles).Op("ClearItemsScroll", &M::ClearItemsScroll);
  b.Op("LoadDefaultGirl", &M::LoadDefaultGirl).Op("LoadClothesFromPrefs", &M::LoadClothesFromPrefs);
  b.Op("DefaultLipstick", &M::DefaultLipstick).Op("DefaultEyeBrows", &M::DefaultEyeBrows);
  b.Op("DefaultSkin", &M::DefaultSkin).Op("DefaultEye", &M::DefaultEye).Op("DefaultBlush", &M::DefaultBlush);

  // What the scene must hold, for --check-scenes.
  const std::string canvas = "/Canvas/";
  for (const Wearable& wearable : kWearables) {
    b.Requires(canvas + std::string(wearable.path));
    if (wearable.sparkles) b.Requires(canvas + std::string(wearable.path) + "/" + std::string(SparkleEffect::kParticle));
  }
  b.Requires(canvas + std::string(kItemsScroll) + "/#0");
  const std::string dialog = canvas + std::string(RewardedUnlockDialog::kDialog) + "/";
  for (std::string_view part : {RewardedUnlockDialog::kYesButton, RewardedUnlockDialog::kNoButton,
                                RewardedUnlockDialog::kTextLabel, RewardedUnlockDialog::kTitleLabel})
    b.Requires(dialog + std::string(part));
  const std::string figure = canvas + std::string(BrideFigure::kPath) + "/";
  for (std::string_view part : {BrideFigure::kLegs, BrideFigure::kBody, BrideFigure::kNeck, BrideFigure::kHead,
                                BrideFigure::kLipStick, BrideFigure::kEyeBrowLeft, BrideFigure::kEyeBrowRight,
                                BrideFigure::kEyeOutlineLeft, BrideFigure::kEyeOutlineRight, BrideFigure::kEyeBallLeft,
                                BrideFigure::kEyeBallRight})
    b.Requires(figure + std::string(part));
  for (const auto& saved : BrideFigure::kSavedEyes) b.Requires(figure + std::string(saved.node));
  for (const auto& saved : BrideFigure::kSavedBlush) b.Requires(figure + std::string(saved.node));
  b.Requires("/Canvas/Transition");
}

BrideDressUpGameManager::BrideDressUpGameManager() : working_(std::make_shared<BrideDressUpData>()) {
  BuildCategories();
}

template <class Item, class Worn>
ItemCategory BrideDressUpGameManager::MakeCategory(std::vector<Item> BrideDressUpData::*list,
                                                   SpritePtr Item::*thumbnail, std::string_view selectionKey,
                                                   void (BrideDressUpGameManager::*change)(Worn, bool),
                                                   void (BrideDressUpGameManager::*wearDefault)(bool),
                                                   void (BrideDressUpGameManager::*reward)(int)) {
  ItemCategory category;
  category.sources.push_back(
      ItemSource::Of(*this, &BrideDressUpGameManager::catalogue, list, thumbnail, selectionKey, change, reward));
  category.wearDefault = [this, wearDefault](bool effect) { (this->*wearDefault)(effect); };
  return category;
}

void BrideDressUpGameManager::BuildCategories() {
  using M = BrideDressUpGameManager;
  using D = BrideDressUpData;
  categories_[kDress] = MakeCategory(&D::dresses, &DressUpItem::sprite, PrefKeys::kBrideDress, &M::ChangeDress,
                                     &M::DefaultDress, &M::DressCategoryRewarded);
  categories_[kShoes] = MakeCategory(&D::shoes, &Shoes::leftShoe, PrefKeys::kBrideShoes, &M::ChangeShoes,
                                     &M::DefaultShoes, &M::ShoesCategoryRewarded);
  categories_[kNecklace] = MakeCategory(&D::necklaces, &DressUpItem::sprite, PrefKeys::kBrideNecklace,
                                        &M::ChangeNecklace, &M::DefaultNecklace, &M::NeklaceCategoryRewarded);
  categories_[kEarrings] = MakeCategory(&D::earrings, &DressUpItem::sprite, PrefKeys::kBrideEarrings,
                                        &M::ChangeEarrings, &M::DefaultEarrings, &M::EarringsCategoryRewarded);
  categories_[kBracelet] = MakeCategory(&D::bracelets, &DressUpItem::sprite, PrefKeys::kBrideBracelet,
                                        &M::ChangeBracelet, &M::DefaultBracelet, &M::BraceletCategoryRewarded);
  categories_[kHair] = MakeCategory(&D::hairs, &Hair::frontHair, PrefKeys::kBrideHair, &M::ChangeHair,
                                    &M::DefaultHair, &M::HairCategoryRewarded);
  categories_[kTiara] = MakeCategory(&D::tiaras, &DressUpItem::sprite, PrefKeys::kBrideTiara, &M::ChangeTiara,
                                     &M::DefaultTiara, &M::TiarasCategoryRewarded);
  categories_[kBouquet] = MakeCategory(&D::bouquets, &DressUpItem::sprite, PrefKeys::kBrideBouquet,
                                       &M::ChangeBouquet, &M::DefaultBouquet, &M::BouquetsCategoryRewarded);
  categories_[kVeil] = MakeCategory(&D::veils, &DressUpItem::sprite, PrefKeys::kBrideVeil, &M::ChangeVeil,
                                    &M::DefaultVeil, &M::VeilsCategoryRewarded);
}

// --- start-up and frames ---

void BrideDressUpGameManager::Start() {
  MakeWorkingCopy();
  canvas_ = Scene::Root("Canvas");
  FindWearables();
  items_.Find(kItemsScroll, categoryItem);
  items_.OnUnlocked([this] { working_->SaveUnlockedDataToPrefs(); });
  LoadDefaultGirl();
}

void BrideDressUpGameManager::MakeWorkingCopy() {
  if (data) {
    working_ = std::make_shared<BrideDressUpData>(*data);
  } else {
    Log::Error("BrideDressUpGameManager: no catalogue set on \"" + node().Path() + "\"; the lists stay empty");
    working_ = std::make_shared<BrideDressUpData>();
  }
  working_->LoadDataFromPrefs();
  data = working_;
}

void BrideDressUpGameManager::FindWearables() {
  Node* canvas = canvas_.get();
  for (const Wearable& wearable : kWearables) {
    Ref<Image>& field = this->*wearable.field;
    if (field || !canvas) continue;
    Node* found = canvas->Find(wearable.path);
    field = found ? found->GetComponent<Image>() : nullptr;
    if (found && !field) Log::Error("BrideDressUpGameManager: \"" + found->Path() + "\" has no Image");
  }
}

void BrideDressUpGameManager::Update() {
  if (GameBackKey::LeavePressed()) BackToMap();
}

// --- categories ---

void BrideDressUpGameManager::Open(Category category) { items_.Open(categories_[category], *this); }
void BrideDressUpGameManager::OpenDressCategory() { Open(kDress); }
void BrideDressUpGameManager::OpenShoesCategory() { Open(kShoes); }
void BrideDressUpGameManager::OpenNecklaceCategory() { Open(kNecklace); }
void BrideDressUpGameManager::OpenEarringsCategory() { Open(kEarrings); }
void BrideDressUpGameManager::OpenBraceletCategory() { Open(kBracelet); }
void BrideDressUpGameManager::OpenHairCategory() { Open(kHair); }
void BrideDressUpGameManager::OpenTiarasCategory() { Open(kTiara); }
void BrideDressUpGameManager::OpenBouqetsCategory() { Open(kBouquet); }
void BrideDressUpGameManager::OpenVeilsCategory() { Open(kVeil); }

void BrideDressUpGameManager::Reward(Category category, int position) {
  items_.Reward(categories_[category], 0, position);
}
void BrideDressUpGameManager::DressCategoryRewarded(int position) { Reward(kDress, position); }
void BrideDressUpGameManager::ShoesCategoryRewarded(int position) { Reward(kShoes, position); }
void BrideDressUpGameManager::NeklaceCategoryRewarded(int position) { Reward(kNecklace, position); }
void BrideDressUpGameManager::EarringsCategoryRewarded(int position) { Reward(kEarrings, position); }
void BrideDressUpGameManager::BraceletCategoryRewarded(int position) { Reward(kBracelet, position); }
void BrideDressUpGameManager::HairCategoryRewarded(int position) { Reward(kHair, position); }
void BrideDressUpGameManager::TiarasCategoryRewarded(int position) { Reward(kTiara, position); }
void BrideDressUpGameManager::BouquetsCategoryRewarded(int position) { Reward(kBouquet, position); }
void BrideDressUpGameManager::VeilsCategoryRewarded(int position) { Reward(kVeil, position); }

void BrideDressUpGameManager::ClearItemsScroll() { items_.Clear(); }

void BrideDressUpGameManager::PlayParticles(Node* gObject) {
  if (gObject) SparkleEffect::Play(*gObject);
}

// --- change and default operations ---

void BrideDressUpGameManager::Wear(std::initializer_list<std::pair<Image*, SpritePtr>> parts, bool effect,
                                   bool sparkle) {
  if (effect)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::string(kShout));
  for (const auto& [image, sprite] : parts) Show(image, sprite);
  if (!effect || !sparkle) return;
  for (const auto& [image, sprite] : parts)
    if (image) PlayParticles(&image->node());
}

void BrideDressUpGameManager::TakeOff(std::initializer_list<Image*> parts) {
  for (Image* image : parts)
    if (image) image->node().SetActive(false);
}

void BrideDressUpGameManager::ChangeDress(const SpritePtr& sprite, bool effect) { Wear({{dress.get(), sprite}}, effect); }
void BrideDressUpGameManager::ChangeVeil(const SpritePtr& sprite, bool effect) { Wear({{veil.get(), sprite}}, effect); }
void BrideDressUpGameManager::ChangeNecklace(const SpritePtr& sprite, bool effect) {
  Wear({{necklace.get(), sprite}}, effect);
}
void BrideDressUpGameManager::ChangeBracelet(const SpritePtr& sprite, bool effect) {
  Wear({{bracelet.get(), sprite}}, effect);
}
void BrideDressUpGameManager::ChangeTiara(const SpritePtr& sprite, bool effect) { Wear({{tiara.get(), sprite}}, effect); }
void BrideDressUpGameManager::ChangeBouquet(const SpritePtr& sprite, bool effect) {
  Wear({{bouquet.get(), sprite}}, effect);
}
void BrideDressUpGameManager::ChangeEarrings(const SpritePtr& sprite, bool effect) {
  Wear({{earringLeft.get(), sprite}, {earringRight.get(), sprite}}, effect);
}
void BrideDressUpGameManager::ChangeShoes(const Shoes& shoes, bool effect) {
  Wear({{shoeLeft.get(), shoes.leftShoe}, {shoeRight.get(), shoes.rightShoe}}, effect);
}
void BrideDressUpGameManager::ChangeHair(const Hair& hair, bool effect) {
  Wear({{frontHairNode.get(), hair.frontHair}, {backHairNode.get(), hair.backHair}}, effect, /*sparkle=*/false);
  if (!hair.backHair) TakeOff({backHairNode.get()});
}

void BrideDressUpGameManager::WearDefault(SpritePtr BrideGirl::*picture,
                                          void (BrideDressUpGameManager::*change)(const SpritePtr&, bool),
                                          std::initializer_list<Image*> nodes, bool effect) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  if (girl && girl->*picture) (this->*change)(girl->*picture, effect);
  else TakeOff(nodes);
}

void BrideDressUpGameManager::DefaultDress(bool effect) {
  WearDefault(&BrideGirl::defaultDress, &BrideDressUpGameManager::ChangeDress, {dress.get()}, effect);
}
void BrideDressUpGameManager::DefaultVeil(bool effect) {
  WearDefault(&BrideGirl::defaultVeil, &BrideDressUpGameManager::ChangeVeil, {veil.get()}, effect);
}
void BrideDressUpGameManager::DefaultBouquet(bool effect) {
  WearDefault(&BrideGirl::defaultBouquet, &BrideDressUpGameManager::ChangeBouquet, {bouquet.get()}, effect);
}
void BrideDressUpGameManager::DefaultBracelet(bool effect) {
  WearDefault(&BrideGirl::defaultBracelet, &BrideDressUpGameManager::ChangeBracelet, {bracelet.get()}, effect);
}
void BrideDressUpGameManager::DefaultEarrings(bool effect) {
  WearDefault(&BrideGirl::defaultEarrings, &BrideDressUpGameManager::ChangeEarrings,
              {earringLeft.get(), earringRight.get()}, effect);
}
void BrideDressUpGameManager::DefaultTiara(bool effect) {
  WearDefault(&BrideGirl::defaultTiara, &BrideDressUpGameManager::ChangeTiara, {tiara.get()}, effect);
}
void BrideDressUpGameManager::DefaultNecklace(bool effect) {
  WearDefault(&BrideGirl::defaultNecklace, &BrideDressUpGameManager::ChangeNecklace, {necklace.get()}, effect);
}
void BrideDressUpGameManager::DefaultHair(bool effect) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  if (girl && girl->defaultHair) ChangeHair(*girl->defaultHair, effect);
  else TakeOff({frontHairNode.get(), backHairNode.get()});
}
void BrideDressUpGameManager::DefaultShoes(bool effect) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  if (girl && girl->defaultShoes.leftShoe) ChangeShoes(girl->defaultShoes, effect);
  else TakeOff({shoeLeft.get(), shoeRight.get()});
}

// --- the bride's look ---

void BrideDressUpGameManager::LoadDefaultGirl() {
  Prefs::Save();
  if (!catalogue().ChosenGirl())
    Log::Error("BrideDressUpGameManager: the catalogue has no girl at position " +
               std::to_string(catalogue().selectedGirlIndex) + "; the figure keeps the scene's pictures");
  DefaultLipstick();
  DefaultEyeBrows();
  DefaultSkin();
  DefaultEye();
  DefaultBlush();
  DefaultDress(false);
  DefaultHair(false);
  DefaultVeil(false);
  DefaultBouquet(false);
  DefaultBracelet(false);
  DefaultEarrings(false);
  DefaultTiara(false);
  DefaultShoes(false);
  DefaultNecklace(false);
  LoadClothesFromPrefs();
}

void BrideDressUpGameManager::ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&)) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  Node* figure = girl ? BrideFigure::InScene() : nullptr;
  if (figure) (BrideFigure(*figure).*show)(*girl);
}

void BrideDressUpGameManager::DefaultLipstick() { ShowOnFigure(&BrideFigure::ShowLipstick); }
void BrideDressUpGameManager::DefaultEyeBrows() { ShowOnFigure(&BrideFigure::ShowEyeBrows); }
void BrideDressUpGameManager::DefaultSkin() { ShowOnFigure(&BrideFigure::ShowSkin); }

void BrideDressUpGameManager::DefaultEye() {
  ShowOnFigure(&BrideFigure::ShowEyeOutlines);
  if (Node* figure = BrideFigure::InScene()) BrideFigure(*figure).ShowSavedEyes();
}

void BrideDressUpGameManager::DefaultBlush() {
  if (Node* figure = BrideFigure::InScene()) BrideFigure(*figure).ShowSavedBlush();
}

void BrideDressUpGameManager::LoadClothesFromPrefs() {
  for (Category category : {kDress, kNecklace, kHair, kShoes, kBouquet, kTiara, kEarrings, kVeil, kBracelet})
    WearStoredChoice(category);
}

void BrideDressUpGameManager::WearStoredChoice(Category category) {
  const ItemSource& source = categories_[category].sources.front();
  if (!Prefs::HasKey(source.selectionKey)) return;
  // -1 also stands for a key that holds text instead of a number.
  const int position = Prefs::GetInt(source.selectionKey, -1);
  if (position >= 0 && position < source.count()) {
    source.wear(position, false);
    return;
  }
  Log::Error("BrideDressUpGameManager: \"" + std::string(source.selectionKey) + "\" holds " +
             std::to_string(position) + ", which is not one of its " + std::to_string(source.count()) +
             " items; the default stays");
}

// --- leaving ---

void BrideDressUpGameManager::Leave(std::string sceneName) {
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kBrideDressUp));
}
void BrideDressUpGameManager::LoadNextLevel() { Leave(std::string(kNextScene)); }
void BrideDressUpGameManager::BackToMap() { Leave("MapScene"); }
void BrideDressUpGameManager::BackToHome() {
  WeddingResets::BrideDressUpHome();
  Leave("HomeScene");
}

}  // namespace wd
