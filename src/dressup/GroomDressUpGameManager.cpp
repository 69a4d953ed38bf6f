/*
 * Dresses the groom from tables: looks say which image fields an item fills or clears, and six
 * category rows join catalogue lists, stored-choice keys and his defaults to those looks. The
 * public operations only forward a category or a look to the wardrobe base class. FindWearables
 * must run first, since drawing relies on the figure and image fields it sets. LoadDefaultGroom
 * then forgets the stored choices and draws head, hands and default outfit, so unlike the bride he
 * does not get an earlier visit's clothes back.
 */
#include "dressup/GroomDressUpGameManager.h"

#include <array>
#include <string>

#include "common/GroomFigure.h"
#include "common/WardrobeTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = GroomDressUpGameManager;
using D = GroomDressUpData;
using Item = GroomDressUpItem;

// How each kind of item goes on the groom; a tie and a bow tie never show together.
const Look<M, Item> kPantsLook{{{&M::pants, &Item::sprite}}};
const Look<M, Item> kJacketLook{{{&M::jacket, &Item::sprite}}};
const Look<M, Item> kShirtLook{{{&M::shirt, &Item::sprite}}};
const Look<M, Item> kFlowerLook{{{&M::flower, &Item::sprite}}};
// The second list names the picture to take off. This look and the next mirror each other, and
// both halves are needed: without one of them, changing in that direction would leave tie and bow
// tie showing together.
const Look<M, Item> kTieLook{{{&M::tie, &Item::sprite}}, {&M::bowTie}};
const Look<M, Item> kBowTieLook{{{&M::bowTie, &Item::sprite}}, {&M::tie}};
// One picture covers both feet, so a single field is enough here.
const Look<M, GroomShoes> kShoesLook{{{&M::shoes, &GroomShoes::Shoes}}};

// Each wearable field and the figure's part it takes when the scene leaves it empty.
struct Wearable {
  Ref<Image> M::*field;
  Ref<Image> GroomFigure::*part;
};
// The size must equal the number of rows, because a missing row would leave null member pointers
// for FindWearables to follow. Row order does not matter.
const std::array<Wearable, 7> kWearables = {{
    {&M::pants, &GroomFigure::pants},
    {&M::jacket, &GroomFigure::jacket},
    {&M::shoes, &GroomFigure::shoes},
    {&M::flower, &GroomFigure::flower},
    {&M::shirt, &GroomFigure::shirt},
    {&M::tie, &GroomFigure::tie},
    {&M::bowTie, &GroomFigure::bowTie},
}};

}  // namespace

// Rows and the Category enum must keep the same order, as the operations pass enum values:
// kFlowers is 0 and "flower" is the first row, kTies is 5 and "ties" the sixth.
GroomDressUpGameManager::GroomDressUpGameManager()
    : CatalogueWardrobe({"GroomDressUpGameManager", kItemsScroll, "CakeMaker", LeaveRule::kGroomDressUp,
                         &WeddingResets::GroomDressUpHome, "shoutGroom"}) {
  // The six categories, in the order of Category: name, catalogue list(s) with
  // thumbnail, selection key and look of their items, and the groom's default.
  const WardrobeTable<M> t(*this);
  using K = PrefKeys;
  // The ties row is the only one with two lists, each with its own key and look. Its default
  // offers two picks, tie before bow tie, and that order lets a default tie win when a groom has
  // both.
  SetCategories({
      t.Row("flower", t.List(&D::flowers, &Item::sprite, K::kGroomFlower, kFlowerLook),
            t.Default(&Groom::defaultFlower, kFlowerLook)),
      t.Row("shoes", t.List(&D::shoes, &GroomShoes::Shoes, K::kGroomShoes, kShoesLook),
            t.Default(&Groom::defaultShoes, kShoesLook)),
      t.Row("pants", t.List(&D::pants, &Item::sprite, K::kGroomPants, kPantsLook),
            t.Default(&Groom::defaultPants, kPantsLook)),
      t.Row("shirt", t.List(&D::shirts, &Item::sprite, K::kGroomShirt, kShirtLook),
            t.Default(&Groom::defaultShirt, kShirtLook)),
      t.Row("jacket", t.List(&D::jackets, &Item::sprite, K::kGroomJacket, kJacketLook),
            t.Default(&Groom::defaultJacket, kJacketLook)),
      // Lists in the order of TiesList; the remove button deletes both keys.
      t.Row("ties",
            {t.List(&D::ties, &Item::sprite, K::kGroomTie, kTieLook),
             t.List(&D::bowties, &Item::sprite, K::kGroomBowTie, kBowTieLook)},
            t.Default({t.Pick(&Groom::defaultTie, kTieLook), t.Pick(&Groom::defaultBowTie, kBowTieLook)})),
  });
}

// Registers fields and operations under fixed strings that do not follow a C++ rename. ChangeHead
// and ChangeHands are registered, while the Change methods that take an item are not.
void GroomDressUpGameManager::Bind(ClassBinder<GroomDressUpGameManager>& b) {
  BindCatalogue(b);
  b.Field("pants", &M::pants).Field("jacket", &M::jacket).Field("shoes", &M::shoes).Field("flower", &M::flower);
  b.Field("shirt", &M::shirt).Field("tie", &M::tie).Field("bowTie", &M::bowTie);

  b.Op("OpenFlowersCategory", &M::OpenFlowersCategory).Op("OpenShoesCategory", &M::OpenShoesCategory);
  b.Op("OpenPantsCategory", &M::OpenPantsCategory).Op("OpenShirtsCategory", &M::OpenShirtsCategory);
  b.Op("OpenJacketsCategory", &M::OpenJacketsCategory).Op("OpenTiesCategory", &M::OpenTiesCategory);
  b.Op("LoadDefaultGroom", &M::LoadDefaultGroom).Op("ChangeHead", &M::ChangeHead).Op("ChangeHands", &M::ChangeHands);
  b.Op("DefaultPants", &M::DefaultPants).Op("DefaultShirt", &M::DefaultShirt).Op("DefaultJacket", &M::DefaultJacket);
  b.Op("DefaultFlower", &M::DefaultFlower).Op("DefaultShoes", &M::DefaultShoes);
  b.Op("DefaultTieOrBowTie", &M::DefaultTieOrBowTie);
  b.Op("FlowerCategoryRewarded", &M::FlowerCategoryRewarded).Op("ShoesCategoryRewarded", &M::ShoesCategoryRewarded);
  b.Op("PantsCategoryRewarded", &M::PantsCategoryRewarded).Op("ShirtCategoryRewarded", &M::ShirtCategoryRewarded);
  b.Op("JacketCategoryRewarded", &M::JacketCategoryRewarded).Op("TiesCategoryRewarded", &M::TiesCategoryRewarded);
  b.Op("BowTiesCategoryRewarded", &M::BowTiesCategoryRewarded);

  // What the scene must hold, for --check-scenes.
  b.Requires("/Canvas/" + std::string(GroomFigure::kPath));
  // Checks the same path that the constructor gives the wardrobe, so the two cannot drift apart.
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

// Sets figure_, which ChangeHead and ChangeHands depend on. If the scene has no figure, the image
// fields keep whatever the scene bound to them.
void GroomDressUpGameManager::FindWearables() {
  figure_ = GroomFigure::InScene();
  if (!figure_) return;
  // Only empty fields are filled, through a reference to the member: a bound jacket stays, while
  // an unbound shirt takes the figure's shirt.
  for (const Wearable& wearable : kWearables)
    if (Ref<Image>& field = this->*wearable.field; !field) field = figure_.get()->*wearable.part;
}

// --- the categories' operations ---

void M::OpenFlowersCategory() { Open(kFlowers); }
void M::OpenShoesCategory() { Open(kShoes); }
void M::OpenPantsCategory() { Open(kPants); }
void M::OpenShirtsCategory() { Open(kShirts); }
void M::OpenJacketsCategory() { Open(kJackets); }
void M::OpenTiesCategory() { Open(kTies); }

void M::ChangePants(const SpritePtr& pant, bool effect) { Wear(kPantsLook, pant, effect); }
void M::ChangeJacket(const SpritePtr& sprite, bool effect) { Wear(kJacketLook, sprite, effect); }
void M::ChangeShirt(const SpritePtr& sprite, bool effect) { Wear(kShirtLook, sprite, effect); }
void M::ChangeFlower(const SpritePtr& flowerSprite, bool effect) { Wear(kFlowerLook, flowerSprite, effect); }
// Exclusion comes from the look and not from this method: kTieLook clears the bow tie as it sets
// the tie, and ChangeBowTie does the reverse.
void M::ChangeTie(const SpritePtr& tieSprite, bool effect) { Wear(kTieLook, tieSprite, effect); }
void M::ChangeBowTie(const SpritePtr& bowTieSprite, bool effect) { Wear(kBowTieLook, bowTieSprite, effect); }
void M::ChangeShoes(const GroomShoes& newShoes, bool effect) { Wear(kShoesLook, newShoes, effect); }

void M::DefaultPants(bool effect) { WearDefault(kPants, effect); }
void M::DefaultShirt(bool effect) { WearDefault(kShirts, effect); }
void M::DefaultJacket(bool effect) { WearDefault(kJackets, effect); }
void M::DefaultFlower(bool effect) { WearDefault(kFlowers, effect); }
void M::DefaultShoes(bool effect) { WearDefault(kShoes, effect); }
// One call settles both neckwear fields, since they share the kTies row.
void M::DefaultTieOrBowTie(bool effect) { WearDefault(kTies, effect); }

void M::FlowerCategoryRewarded(int position) { RequestReward(kFlowers, position); }
void M::ShoesCategoryRewarded(int position) { RequestReward(kShoes, position); }
void M::PantsCategoryRewarded(int position) { RequestReward(kPants, position); }
void M::ShirtCategoryRewarded(int position) { RequestReward(kShirts, position); }
void M::JacketCategoryRewarded(int position) { RequestReward(kJackets, position); }
// The list number tells the two lists of the shared category apart. The position counts within
// that list and not within the combined display: with four ties, the second bow tie is position 1
// of kBowTieList, not 5.
void M::TiesCategoryRewarded(int position) { RequestReward(kTies, position, kTieList); }
void M::BowTiesCategoryRewarded(int position) { RequestReward(kTies, position, kBowTieList); }

// --- the groom's start ---

void GroomDressUpGameManager::LoadDefaultGroom() {
  // The same seven keys the home button forgets: every visit starts afresh.
  WeddingResets::GroomDressUpHome();
  // The error does not stop the start: ChangeHead and ChangeHands find no groom and leave the
  // scene's pictures, and the outfit calls still run.
  if (!catalogue().ChosenGroom())
    Log::Error("GroomDressUpGameManager: the catalogue has no groom at position " +
               std::to_string(catalogue().selectedGroomIndex) + "; the figure keeps the scene's head and hands");
  ChangeHead();
  ChangeHands();
  // The six calls cover every category, without effects because the player has chosen nothing yet.
  // No stored choices are loaded afterwards, as their keys were cleared at the top.
  DefaultPants(false);
  DefaultShirt(false);
  DefaultShoes(false);
  DefaultTieOrBowTie(false);
  DefaultJacket(false);
  DefaultFlower(false);
}

// Can be called by itself as a registered operation, so it looks up the groom and checks the
// figure each time instead of relying on LoadDefaultGroom. If either is missing, the head stays as
// it is.
void GroomDressUpGameManager::ChangeHead() {
  const Groom* groom = catalogue().ChosenGroom();
  if (GroomFigure* figure = figure_.get(); figure && groom) figure->ShowHead(*groom);
}

// Separate from ChangeHead, so a caller that switches the groom has to run both, or the hands
// would still be the previous groom's.
void GroomDressUpGameManager::ChangeHands() {
  const Groom* groom = catalogue().ChosenGroom();
  if (GroomFigure* figure = figure_.get(); figure && groom) figure->ShowHands(*groom);
}

}  // namespace wd
