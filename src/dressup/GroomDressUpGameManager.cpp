#include "dressup/GroomDressUpGameManager.h"

#include <array>
#include <string>

#include "common/SparkleEffect.h"
#include "common/WardrobeTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = GroomDressUpGameManager;
using D = GroomDressUpData;
using Item = GroomDressUpItem;

constexpr std::string_view kHead = "Head";
constexpr std::string_view kLeftHand = "LeftHand";
constexpr std::string_view kRightHand = "RightHand";

// How each kind of item goes on the groom; a tie and a bow tie never show together.
const Look<M, Item> kPantsLook{{{&M::pants, &Item::sprite}}};
const Look<M, Item> kJacketLook{{{&M::jacket, &Item::sprite}}};
const Look<M, Item> kShirtLook{{{&M::shirt, &Item::sprite}}};
const Look<M, Item> kFlowerLook{{{&M::flower, &Item::sprite}}};
const Look<M, Item> kTieLook{{{&M::tie, &Item::sprite}}, {&M::bowTie}};
const Look<M, Item> kBowTieLook{{{&M::bowTie, &Item::sprite}}, {&M::tie}};
const Look<M, GroomShoes> kShoesLook{{{&M::shoes, &GroomShoes::Shoes}}};

struct Wearable {
  Ref<Image> M::*field;
  std::string_view name;  // below kGroom
};

// Wearable nodes below the groom, for the fields the scene leaves empty.
const std::array<Wearable, 7> kWearables = {{
    {&M::pants, "Pants"},
    {&M::jacket, "Jacket"},
    {&M::shoes, "Shoes"},
    {&M::flower, "Flower"},
    {&M::shirt, "Shirt"},
    {&M::tie, "Tie"},
    {&M::bowTie, "BowTie"},
}};

}  // namespace

GroomDressUpGameManager::GroomDressUpGameManager()
    : CatalogueWardrobe({"GroomDressUpGameManager", kItemsScroll, "CakeMaker", LeaveRule::kGroomDressUp,
                         &WeddingResets::GroomDressUpHome, "shoutGroom"}) {
  // The six categories, in the order of Category: name, catalogue list(s) with
  // thumbnail, selection key and look of their items, and the groom's default.
  const WardrobeTable<M> t(*this);
  using K = PrefKeys;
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
  const std::string groom = "/Canvas/" + std::string(kGroom) + "/";
  for (const Wearable& wearable : kWearables) {
    b.Requires(groom + std::string(wearable.name));
    b.Requires(groom + std::string(wearable.name) + "/" + std::string(SparkleEffect::kParticle));
  }
  for (std::string_view part : {kHead, kLeftHand, kRightHand}) b.Requires(groom + std::string(part));
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

void GroomDressUpGameManager::FindWearables() {
  Node* canvas = Scene::Root("Canvas");
  Node* groom = canvas ? canvas->Find(kGroom) : nullptr;
  if (!groom) return;
  for (const Wearable& wearable : kWearables) {
    Ref<Image>& field = this->*wearable.field;
    if (field) continue;
    Node* found = groom->Find(wearable.name);
    field = found ? found->GetComponent<Image>() : nullptr;
    if (found && !field) Log::Error("GroomDressUpGameManager: \"" + found->Path() + "\" has no Image");
  }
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
void M::ChangeTie(const SpritePtr& tieSprite, bool effect) { Wear(kTieLook, tieSprite, effect); }
void M::ChangeBowTie(const SpritePtr& bowTieSprite, bool effect) { Wear(kBowTieLook, bowTieSprite, effect); }
void M::ChangeShoes(const GroomShoes& newShoes, bool effect) { Wear(kShoesLook, newShoes, effect); }

void M::DefaultPants(bool effect) { WearDefault(kPants, effect); }
void M::DefaultShirt(bool effect) { WearDefault(kShirts, effect); }
void M::DefaultJacket(bool effect) { WearDefault(kJackets, effect); }
void M::DefaultFlower(bool effect) { WearDefault(kFlowers, effect); }
void M::DefaultShoes(bool effect) { WearDefault(kShoes, effect); }
void M::DefaultTieOrBowTie(bool effect) { WearDefault(kTies, effect); }

void M::FlowerCategoryRewarded(int position) { RequestReward(kFlowers, position); }
void M::ShoesCategoryRewarded(int position) { RequestReward(kShoes, position); }
void M::PantsCategoryRewarded(int position) { RequestReward(kPants, position); }
void M::ShirtCategoryRewarded(int position) { RequestReward(kShirts, position); }
void M::JacketCategoryRewarded(int position) { RequestReward(kJackets, position); }
void M::TiesCategoryRewarded(int position) { RequestReward(kTies, position, kTieList); }
void M::BowTiesCategoryRewarded(int position) { RequestReward(kTies, position, kBowTieList); }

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
  Node* canvas = Scene::Root("Canvas");
  Node* groom = canvas ? canvas->Find(kGroom) : nullptr;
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

}  // namespace wd
