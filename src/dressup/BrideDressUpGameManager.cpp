/*
 * Puts the bride's look together from tables: a look pairs her image fields with the pictures of
 * an item, and a category row ties a catalogue list, its stored-choice key and the girl's default
 * to such a look. The public operations hold no logic of their own; they pass a category number or
 * a look on to the wardrobe base class. FindWearables has to run before the bride is drawn,
 * because it sets figure_ and fills the image fields that the scene left empty. LoadDefaultGirl
 * then layers the look: face first, default outfit next, stored choices last, so that a later
 * layer covers an earlier one.
 */
#include "dressup/BrideDressUpGameManager.h"

#include <array>
#include <string>

#include "common/BrideFigure.h"
#include "common/WardrobeTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "platform/storage/Prefs.h"
#include "shell/PrefKeys.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = BrideDressUpGameManager;
using D = BrideDressUpData;

// How each kind of item goes on the bride.
const Look<M, DressUpItem> kDressLook{{{&M::dress, &DressUpItem::sprite}}};
const Look<M, DressUpItem> kVeilLook{{{&M::veil, &DressUpItem::sprite}}};
// One Shoes item carries two pictures, so a single choice fills both shoe fields and the feet
// cannot end up in different pairs.
const Look<M, Shoes> kShoesLook{{{&M::shoeLeft, &Shoes::leftShoe}, {&M::shoeRight, &Shoes::rightShoe}}};
const Look<M, DressUpItem> kNecklaceLook{{{&M::necklace, &DressUpItem::sprite}}};
// Both ears take the same sprite, unlike shoes, which have a picture for each side.
const Look<M, DressUpItem> kEarringsLook{
    {{&M::earringLeft, &DressUpItem::sprite}, {&M::earringRight, &DressUpItem::sprite}}};
const Look<M, DressUpItem> kBraceletLook{{{&M::bracelet, &DressUpItem::sprite}}};
// Front and back hair come from one Hair item and change together. The empty braces name no other
// picture to take off, and kCheerOnly keeps the sparkle away even when the caller asks for the
// effect.
const Look<M, Hair> kHairLook{
    {{&M::frontHairNode, &Hair::frontHair}, {&M::backHairNode, &Hair::backHair}}, {}, WearEffect::kCheerOnly};
const Look<M, DressUpItem> kTiaraLook{{{&M::tiara, &DressUpItem::sprite}}};
const Look<M, DressUpItem> kBouquetLook{{{&M::bouquet, &DressUpItem::sprite}}};

// Each wearable field and the figure's part it takes when the scene leaves it empty.
struct Wearable {
  Ref<Image> M::*field;
  Ref<Image> BrideFigure::*part;
};
// FindWearables handles each row on its own, so the order is free, but the size must match the
// rows. With 13 declared and 12 written, the last entry would hold null member pointers, and
// following those is undefined behaviour. A new image field needs a row here as well as a Field
// line in Bind.
const std::array<Wearable, 12> kWearables = {{
    {&M::frontHairNode, &BrideFigure::frontHair},
    {&M::backHairNode, &BrideFigure::backHair},
    {&M::earringLeft, &BrideFigure::earringLeft},
    {&M::earringRight, &BrideFigure::earringRight},
    {&M::bouquet, &BrideFigure::bouquet},
    {&M::bracelet, &BrideFigure::bracelet},
    {&M::tiara, &BrideFigure::tiara},
    {&M::dress, &BrideFigure::dress},
    {&M::veil, &BrideFigure::veil},
    {&M::shoeLeft, &BrideFigure::shoeLeft},
    {&M::shoeRight, &BrideFigure::shoeRight},
    {&M::necklace, &BrideFigure::necklace},
}};

}  // namespace

// The operations below name a category by its enum value, so rows and enum must change together.
// For example, kHair is 5 and "hair" is the sixth row, counted from 0; a row inserted before it
// without a matching enum entry would make OpenHairCategory act on the wrong category.
BrideDressUpGameManager::BrideDressUpGameManager()
    : CatalogueWardrobe({"BrideDressUpGameManager", kItemsScroll, "GroomChoose", LeaveRule::kBrideDressUp,
                         &WeddingResets::BrideDressUpHome, "shout"}) {
  // The nine categories, in the order of Category: name, catalogue list, thumbnail,
  // selection key and look of its items, and the girl's default.
  const WardrobeTable<M> t(*this);
  using K = PrefKeys;
  // Every row gives the same look to its list and to its default, so putting the default back
  // changes exactly the fields that a chosen item changed. Two-picture items need one picture for
  // the list: shoes use the left shoe, hair the front part.
  SetCategories({
      t.Row("dress", t.List(&D::dresses, &DressUpItem::sprite, K::kBrideDress, kDressLook),
            t.Default(&BrideGirl::defaultDress, kDressLook)),
      t.Row("shoes", t.List(&D::shoes, &Shoes::leftShoe, K::kBrideShoes, kShoesLook),
            t.Default(&BrideGirl::defaultShoes, kShoesLook)),
      t.Row("necklace", t.List(&D::necklaces, &DressUpItem::sprite, K::kBrideNecklace, kNecklaceLook),
            t.Default(&BrideGirl::defaultNecklace, kNecklaceLook)),
      t.Row("earrings", t.List(&D::earrings, &DressUpItem::sprite, K::kBrideEarrings, kEarringsLook),
            t.Default(&BrideGirl::defaultEarrings, kEarringsLook)),
      t.Row("bracelet", t.List(&D::bracelets, &DressUpItem::sprite, K::kBrideBracelet, kBraceletLook),
            t.Default(&BrideGirl::defaultBracelet, kBraceletLook)),
      t.Row("hair", t.List(&D::hairs, &Hair::frontHair, K::kBrideHair, kHairLook),
            t.Default(&BrideGirl::defaultHair, kHairLook)),
      t.Row("tiara", t.List(&D::tiaras, &DressUpItem::sprite, K::kBrideTiara, kTiaraLook),
            t.Default(&BrideGirl::defaultTiara, kTiaraLook)),
      t.Row("bouquet", t.List(&D::bouquets, &DressUpItem::sprite, K::kBrideBouquet, kBouquetLook),
            t.Default(&BrideGirl::defaultBouquet, kBouquetLook)),
      t.Row("veil", t.List(&D::veils, &DressUpItem::sprite, K::kBrideVeil, kVeilLook),
            t.Default(&BrideGirl::defaultVeil, kVeilLook)),
  });
}

// The strings are the names under which fields and operations are registered, separate from the
// C++ identifiers, so renaming a method does not rename its entry. The Change methods are not
// registered here and can be reached only from C++.
void BrideDressUpGameManager::Bind(ClassBinder<BrideDressUpGameManager>& b) {
  BindCatalogue(b);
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
  b.Op("LoadDefaultGirl", &M::LoadDefaultGirl).Op("LoadClothesFromPrefs", &M::LoadClothesFromPrefs);
  b.Op("DefaultLipstick", &M::DefaultLipstick).Op("DefaultEyeBrows", &M::DefaultEyeBrows);
  b.Op("DefaultSkin", &M::DefaultSkin).Op("DefaultEye", &M::DefaultEye).Op("DefaultBlush", &M::DefaultBlush);

  // What the scene must hold, for --check-scenes.
  b.Requires("/Canvas/" + std::string(BrideFigure::kPath));
  // Uses the constant that the constructor hands to the wardrobe, so the check and the running
  // scene look for the same list. The path is written relative to the canvas, hence the prefix,
  // and the std::string is needed to join a string_view with literals.
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

// Without a figure the fields stay as the scene bound them and figure_ stays empty, which makes
// the face methods below do nothing.
void BrideDressUpGameManager::FindWearables() {
  figure_ = BrideFigure::InScene();
  if (!figure_) return;
  // The reference makes the assignment reach the member itself. A field that the scene already set
  // is kept: if dress is bound and veil is not, only veil is taken from the figure.
  for (const Wearable& wearable : kWearables)
    if (Ref<Image>& field = this->*wearable.field; !field) field = figure_.get()->*wearable.part;
}

// --- the categories' operations ---

void M::OpenDressCategory() { Open(kDress); }
// These pass nothing but the category; the list, thumbnails and key come from the row built in the
// constructor.
void M::OpenShoesCategory() { Open(kShoes); }
void M::OpenNecklaceCategory() { Open(kNecklace); }
void M::OpenEarringsCategory() { Open(kEarrings); }
void M::OpenBraceletCategory() { Open(kBracelet); }
void M::OpenHairCategory() { Open(kHair); }
void M::OpenTiarasCategory() { Open(kTiara); }
void M::OpenBouqetsCategory() { Open(kBouquet); }
void M::OpenVeilsCategory() { Open(kVeil); }

// The Change methods give Wear a look and a picture but neither a category nor a position, so
// nothing here says which catalogue entry the picture came from. Shoes and hair take the whole
// item because their looks read two pictures from it.
void M::ChangeDress(const SpritePtr& sprite, bool effect) { Wear(kDressLook, sprite, effect); }
void M::ChangeVeil(const SpritePtr& sprite, bool effect) { Wear(kVeilLook, sprite, effect); }
void M::ChangeShoes(const Shoes& shoes, bool effect) { Wear(kShoesLook, shoes, effect); }
void M::ChangeNecklace(const SpritePtr& sprite, bool effect) { Wear(kNecklaceLook, sprite, effect); }
void M::ChangeEarrings(const SpritePtr& sprite, bool effect) { Wear(kEarringsLook, sprite, effect); }
void M::ChangeBracelet(const SpritePtr& sprite, bool effect) { Wear(kBraceletLook, sprite, effect); }
void M::ChangeHair(const Hair& hair, bool effect) { Wear(kHairLook, hair, effect); }
void M::ChangeTiara(const SpritePtr& sprite, bool effect) { Wear(kTiaraLook, sprite, effect); }
void M::ChangeBouquet(const SpritePtr& sprite, bool effect) { Wear(kBouquetLook, sprite, effect); }

// These go through the category row instead of a look, because the row knows which member of the
// girl holds the default.
void M::DefaultDress(bool effect) { WearDefault(kDress, effect); }
void M::DefaultHair(bool effect) { WearDefault(kHair, effect); }
void M::DefaultVeil(bool effect) { WearDefault(kVeil, effect); }
void M::DefaultBouquet(bool effect) { WearDefault(kBouquet, effect); }
void M::DefaultBracelet(bool effect) { WearDefault(kBracelet, effect); }
void M::DefaultEarrings(bool effect) { WearDefault(kEarrings, effect); }
void M::DefaultTiara(bool effect) { WearDefault(kTiara, effect); }
void M::DefaultShoes(bool effect) { WearDefault(kShoes, effect); }
void M::DefaultNecklace(bool effect) { WearDefault(kNecklace, effect); }

// The position counts within the category's list. Each bride category has a single list, so no
// list number is passed, unlike the groom's ties.
void M::DressCategoryRewarded(int position) { RequestReward(kDress, position); }
void M::ShoesCategoryRewarded(int position) { RequestReward(kShoes, position); }
void M::NeklaceCategoryRewarded(int position) { RequestReward(kNecklace, position); }
void M::EarringsCategoryRewarded(int position) { RequestReward(kEarrings, position); }
void M::BraceletCategoryRewarded(int position) { RequestReward(kBracelet, position); }
void M::HairCategoryRewarded(int position) { RequestReward(kHair, position); }
void M::TiarasCategoryRewarded(int position) { RequestReward(kTiara, position); }
void M::BouquetsCategoryRewarded(int position) { RequestReward(kBouquet, position); }
void M::VeilsCategoryRewarded(int position) { RequestReward(kVeil, position); }

// --- the bride's look ---

void BrideDressUpGameManager::LoadDefaultGirl() {
  Prefs::Save();
  // A missing girl is logged but does not end the method. ShowOnFigure then skips lipstick,
  // eyebrows, skin and eye outlines, while the saved eyes, the saved blush and the outfit calls
  // below still run.
  if (!catalogue().ChosenGirl())
    Log::Error("BrideDressUpGameManager: the catalogue has no girl at position " +
               std::to_string(catalogue().selectedGirlIndex) + "; the figure keeps the scene's pictures");
  DefaultLipstick();
  DefaultEyeBrows();
  DefaultSkin();
  DefaultEye();
  DefaultBlush();
  // The nine calls cover every category, so nothing from the scene's own pictures is left out of
  // the reset. False keeps the cheer and sparkle for the player's own choices.
  DefaultDress(false);
  DefaultHair(false);
  DefaultVeil(false);
  DefaultBouquet(false);
  DefaultBracelet(false);
  DefaultEarrings(false);
  DefaultTiara(false);
  DefaultShoes(false);
  DefaultNecklace(false);
  // Has to come last: run any earlier, the defaults would cover the stored choices. With a stored
  // dress, the default dress goes on first and the stored one then replaces it.
  LoadClothesFromPrefs();
}

// Looks the girl up on each call, so a changed selectedGirlIndex takes effect the next time. The
// brackets around figure->*show are required, since a call binds tighter than the member-pointer
// operator.
void BrideDressUpGameManager::ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&)) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  if (BrideFigure* figure = figure_.get(); figure && girl) (figure->*show)(*girl);
}

void BrideDressUpGameManager::DefaultLipstick() { ShowOnFigure(&BrideFigure::ShowLipstick); }
void BrideDressUpGameManager::DefaultEyeBrows() { ShowOnFigure(&BrideFigure::ShowEyeBrows); }
void BrideDressUpGameManager::DefaultSkin() { ShowOnFigure(&BrideFigure::ShowSkin); }

// Only the outlines depend on the girl. The saved eyes need just the figure, so they are shown
// even when the catalogue has no girl at the chosen position.
void BrideDressUpGameManager::DefaultEye() {
  ShowOnFigure(&BrideFigure::ShowEyeOutlines);
  if (BrideFigure* figure = figure_.get()) figure->ShowSavedEyes();
}

// Blush comes from what was saved and not from the girl, so this checks the figure alone and
// bypasses ShowOnFigure.
void BrideDressUpGameManager::DefaultBlush() {
  if (BrideFigure* figure = figure_.get()) figure->ShowSavedBlush();
}

void BrideDressUpGameManager::LoadClothesFromPrefs() {
  // All nine categories are listed by hand; a new one must be added here too, or its stored choice
  // will not come back on the next visit. Called on its own, this puts no defaults on first.
  for (Category category : {kDress, kNecklace, kHair, kShoes, kBouquet, kTiara, kEarrings, kVeil, kBracelet})
    WearStoredChoice(category);
}

}  // namespace wd
