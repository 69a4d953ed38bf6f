/*
 * Runs the cake maker as a set of tables over a shared wardrobe base class. Looks say which images
 * a sprite goes on, the constructor's rows join a catalogue list, a choice key, a look and a
 * default, and the short operations below only name a row or a look. FindWearables has to fill the
 * image fields before BuildCake can dress them. BuildCake first puts on the defaults and then the
 * stored choices. The node tables serve both FindWearables and the scene check in Bind.
 */
#include "cake/CakeMakerGameManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/WardrobeTable.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = CakeMakerGameManager;
using D = CakeMakerData;

// How each part goes on the cake: shown with its picture, bouncing with "change".
constexpr WearEffect kBounce = WearEffect::kBounce;
// One sprite goes on all three tiers: a layer style is chosen for the whole cake, not tier by
// tier. Rings and toppings work the same way.
const Look<M, CakeItem> kLayersLook{
    {{&M::cakeLayer1, &CakeItem::sprite}, {&M::cakeLayer2, &CakeItem::sprite}, {&M::cakeLayer3, &CakeItem::sprite}},
    {},
    kBounce};
const Look<M, CakeItem> kBaseLook{{{&M::cakeBase, &CakeItem::sprite}}, {}, kBounce};
// Each tier's decoration has a look of its own, so the tiers can be decorated separately.
// kAllDecorationsLook covers the three images at once and is used only by the default of the
// "decorations" row.
const Look<M, CakeItem> kDecoration1Look{{{&M::layer1Decoration, &CakeItem::sprite}}, {}, kBounce};
const Look<M, CakeItem> kDecoration2Look{{{&M::layer2Decoration, &CakeItem::sprite}}, {}, kBounce};
const Look<M, CakeItem> kDecoration3Look{{{&M::layer3Decoration, &CakeItem::sprite}}, {}, kBounce};
const Look<M, CakeItem> kAllDecorationsLook{{{&M::layer1Decoration, &CakeItem::sprite},
                                             {&M::layer2Decoration, &CakeItem::sprite},
                                             {&M::layer3Decoration, &CakeItem::sprite}},
                                            {},
                                            kBounce};
const Look<M, CakeItem> kRingsLook{
    {{&M::layer1Ring, &CakeItem::sprite}, {&M::layer2Ring, &CakeItem::sprite}, {&M::layer3Ring, &CakeItem::sprite}},
    {},
    kBounce};
const Look<M, CakeItem> kToppingsLook{{{&M::layer1Topping, &CakeItem::sprite},
                                       {&M::layer2Topping, &CakeItem::sprite},
                                       {&M::layer3Topping, &CakeItem::sprite}},
                                      {},
                                      kBounce};
const Look<M, CakeItem> kFlowersLook{{{&M::cakeFlowers, &CakeItem::sprite}}, {}, kBounce};
const Look<M, CakeItem> kRibbonLook{{{&M::cakeRibbon, &CakeItem::sprite}}, {}, kBounce};
const Look<M, CakeItem> kFiguresLook{{{&M::cakeFigures, &CakeItem::sprite}}, {}, kBounce};

// The log lines of the defaults that have one, for a catalogue without that default.
constexpr std::string_view kNoLayer =
    "Nije podese defaultcakelayer u CakeMakerData SO-u, te gasim spratovetorte";
// These Serbian texts say that the named default is not set in CakeMakerData and, except for
// kNoRing, that the part is being switched off. The rows for decorations, ribbons and figures pass
// no such text.
constexpr std::string_view kNoBase = "Nije podesen defaultCakeBase u CakeMakerData SO-u, gasim podlogu za tortu";
constexpr std::string_view kNoDecoration1 =
    "Nije podesen defaultCake1stLayerDecorationSprite u CakeMakerData SO-u, gasim dekoraciju";
constexpr std::string_view kNoDecoration2 =
    "Nije podesen defaultCake2stLayerDecorationSprite u CakeMakerData SO-u, gasim dekoraciju";
constexpr std::string_view kNoDecoration3 =
    "Nije podesen defaultCake3stLayerDecorationSprite u CakeMakerData SO-u, gasim dekoraciju";
constexpr std::string_view kNoRing = "Nije podesen defaultCakeRing u CakeMakerData SO-u";
constexpr std::string_view kNoTopping = "Nije podese dafultni toppin u cakemakerData SO-u, gasim toppinge";
constexpr std::string_view kNoFlowers =
    "Nije podesen defaulCakeFlower u CakeMakerData SO-u, gasim flower sa vrha torte";

// Pairs an image field with its node's path. The pointer to member lets one loop fill all the
// fields, and lets Bind list the same paths without an object at hand.
struct CakeNode {
  Ref<Image> M::*field;
  std::string_view path;  // below kCake
};

// The seven cake nodes below kCake, for the fields the scene leaves empty.
const std::array<CakeNode, 7> kCakeNodes = {{
    {&M::cakeLayer1, "FirstCakeLayer"},
    {&M::cakeLayer2, "SecondCakeLayer"},
    {&M::cakeLayer3, "ThirdCakeLayer"},
    {&M::cakeBase, "CakeBase"},
    {&M::cakeFlowers, "Flowers"},
    {&M::cakeFigures, "FiguresOnTop"},
    {&M::cakeRibbon, "Ribbon"},
}};

// Here the parent is named by its field, not by a path. FindWearables reads that field to get the
// tier's node, while Bind looks it up in kCakeNodes to build the path. A tier named here therefore
// needs its own row in kCakeNodes.
struct TierChild {
  Ref<Image> M::*field;
  Ref<Image> M::*tier;
  std::string_view name;  // below the tier
};

// The children of each tier: its decoration, ring and topping.
const std::array<TierChild, 9> kTierChildren = {{
    {&M::layer1Decoration, &M::cakeLayer1, M::kDecoration},
    {&M::layer2Decoration, &M::cakeLayer2, M::kDecoration},
    {&M::layer3Decoration, &M::cakeLayer3, M::kDecoration},
    {&M::layer1Ring, &M::cakeLayer1, M::kRing},
    {&M::layer2Ring, &M::cakeLayer2, M::kRing},
    {&M::layer3Ring, &M::cakeLayer3, M::kRing},
    {&M::layer1Topping, &M::cakeLayer1, "FirstCakeLayerTopping"},
    {&M::layer2Topping, &M::cakeLayer2, "SecondCakeLayerTopping"},
    {&M::layer3Topping, &M::cakeLayer3, "ThirdCakeLayerTopping"},
}};

// The Image of `node`; null (logged) when it has none.
Image* ImageOf(Node* node) {
  // A null node gives null without a log line; only a node that exists but lacks an Image is
  // reported.
  Image* image = node ? node->GetComponent<Image>() : nullptr;
  if (node && !image) Log::Error("CakeMakerGameManager: \"" + node->Path() + "\" has no Image");
  return image;
}

}  // namespace

// Open, WearDefault and WearStoredChoice name a row by its Category value, so adding or moving a
// row here means changing Category in the same way; otherwise a button would act on another part.
CakeMakerGameManager::CakeMakerGameManager()
    : CatalogueWardrobe({"CakeMakerGameManager", kItemsScroll, "WeddingDay", LeaveRule::kCakeMaker,
                         &WeddingResets::CakeMakerHome, "itemsPickSound"}) {
  // The ten categories, in the order of Category: name, catalogue list with its
  // choice key (none: nothing stored, nothing locked) and look, and the default.
  const WardrobeTable<M> t(*this);
  using K = PrefKeys;
  // Used as the choice key of the "2nd decorations" and "3rd decorations" rows. They leave no
  // choice behind, so RestoreStoredChoices has nothing to put back for them.
  constexpr std::string_view kNotStored;
  // Three rows share the list cakeDecorations and differ in look and key: "decorations" dresses
  // the top tier and stores its choice, "2nd decorations" dresses the middle tier, and "3rd
  // decorations" dresses the top tier without storing.
  SetCategories({
      t.Row("layers", t.List(&D::cakeLayers, &CakeItem::sprite, K::kCakeLayer, kLayersLook),
            t.Default(&D::defaultCakeLayerSprite, kLayersLook, kNoLayer)),
      t.Row("bases", t.List(&D::cakeBases, &CakeItem::sprite, K::kCakeBase, kBaseLook),
            t.Default(&D::defaultCakeBaseSprite, kBaseLook, kNoBase)),
      t.Row("decorations", t.List(&D::cakeDecorations, &CakeItem::sprite, K::kCakeDecoration, kDecoration3Look),
            t.Default({t.Pick(&D::defaultCake3rdLayerDecorationSprite, kDecoration3Look, kAllDecorationsLook)})),
      t.Row("2nd decorations", t.List(&D::cakeDecorations, &CakeItem::sprite, kNotStored, kDecoration2Look),
            t.Default(&D::defaultCake2ndLayerDecorationSprite, kDecoration2Look, kNoDecoration2)),
      t.Row("3rd decorations", t.List(&D::cakeDecorations, &CakeItem::sprite, kNotStored, kDecoration3Look),
            t.Default(&D::defaultCake3rdLayerDecorationSprite, kDecoration3Look, kNoDecoration3)),
      t.Row("rings", t.List(&D::cakeRings, &CakeItem::sprite, K::kCakeRings, kRingsLook),
            t.Default(&D::defaultCakeRingSprite, kRingsLook, kNoRing)),
      t.Row("toppings", t.List(&D::cakeToppings, &CakeItem::sprite, K::kCakeToppings, kToppingsLook),
            t.Default(&D::defaultCakeToppingSprite, kToppingsLook, kNoTopping)),
      t.Row("flowers", t.List(&D::cakeFlowers, &CakeItem::sprite, K::kCakeFlowers, kFlowersLook),
            t.Default(&D::defaultCakeFlowersSprite, kFlowersLook, kNoFlowers)),
      t.Row("ribbons", t.List(&D::cakeRibbons, &CakeItem::sprite, K::kCakeRibbon, kRibbonLook),
            t.Default(&D::defaultCakeRibbonSprite, kRibbonLook)),
      t.Row("figures", t.List(&D::cakeFigures, &CakeItem::sprite, K::kCakeFigures, kFiguresLook),
            t.Default(&D::defaultFiguresSprite, kFiguresLook)),
  });
}

// Offers the fields and operations to the scene data by name, then lists the nodes the scene must
// hold. The names are what the scene data refers to, so renaming a method must leave its string as
// it is.
void CakeMakerGameManager::Bind(ClassBinder<CakeMakerGameManager>& b) {
  BindCatalogue(b);
  // Only these seven images can be set by the scene. The decorations, rings and toppings have no
  // field here; FindWearables looks them up under their tiers.
  b.Field("cakeLayer1", &M::cakeLayer1).Field("cakeLayer2", &M::cakeLayer2).Field("cakeLayer3", &M::cakeLayer3);
  b.Field("cakeBase", &M::cakeBase).Field("cakeFlowers", &M::cakeFlowers).Field("cakeFigures", &M::cakeFigures);
  b.Field("cakeRibbon", &M::cakeRibbon);

  b.Op("OpenLayersCategory", &M::OpenLayersCategory).Op("OpenBasesCategory", &M::OpenBasesCategory);
  b.Op("OpenLayerDecorations", &M::OpenLayerDecorations).Op("Open2ndLayerDecorations", &M::Open2ndLayerDecorations);
  b.Op("Open3rdLayerDecorations", &M::Open3rdLayerDecorations).Op("OpenRingsCategory", &M::OpenRingsCategory);
  b.Op("OpenToppingCategory", &M::OpenToppingCategory).Op("OpenFlowersCategory", &M::OpenFlowersCategory);
  b.Op("OpenRibbonsCategory", &M::OpenRibbonsCategory).Op("OpenFiguresCategory", &M::OpenFiguresCategory);
  // Unlike the Open operations, the Default ones take the effect flag. The Change methods get no
  // Op here, as they need a sprite.
  b.Op("DefaultCakeLayer", &M::DefaultCakeLayer).Op("DefaultCakeBase", &M::DefaultCakeBase);
  b.Op("DefaultCakeLayerDecorations", &M::DefaultCakeLayerDecorations);
  b.Op("DefaultCakeLayer1Decoration", &M::DefaultCakeLayer1Decoration)
      .Op("DefaultCakeLayer2Decoration", &M::DefaultCakeLayer2Decoration)
      .Op("DefaultCakeLayer3Decoration", &M::DefaultCakeLayer3Decoration);
  b.Op("DefaultCakeRings", &M::DefaultCakeRings).Op("DefaultCakeTopping", &M::DefaultCakeTopping);
  b.Op("DefaultCakeFlowers", &M::DefaultCakeFlowers).Op("DefaultCakeRibbon", &M::DefaultCakeRibbon);
  b.Op("DefaultCakeFigures", &M::DefaultCakeFigures);

  // What the scene must hold, for --check-scenes.
  const std::string cake = "/Canvas/" + std::string(kCake) + "/";
  // These nodes are required even if the scene sets the matching field itself.
  for (const CakeNode& node : kCakeNodes) b.Requires(cake + std::string(node.path));
  for (const TierChild& child : kTierChildren) {
    // Finds the path of the child's tier. For layer2Ring the tier is cakeLayer2, whose row holds
    // "SecondCakeLayer", so the required path is the cake's path, then "SecondCakeLayer", then
    // kRing. The result is used without a check for the end, which holds because all three tiers
    // have a row in kCakeNodes.
    const auto tier = std::find_if(kCakeNodes.begin(), kCakeNodes.end(),
                                   [&child](const CakeNode& node) { return node.field == child.tier; });
    b.Requires(cake + std::string(tier->path) + "/" + std::string(child.name));
  }
  // Built from the same kItemsScroll that the constructor gives to the base class, so the check
  // follows if that name changes.
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

// Fills the image fields in two passes. The order matters: the second pass starts from the tier
// fields, which the first may have just filled.
void CakeMakerGameManager::FindWearables() {
  Node* canvas = Scene::Root("Canvas");
  Node* cake = canvas ? canvas->Find(kCake) : nullptr;
  for (const CakeNode& node : kCakeNodes) {
    // A reference to the field itself, so the assignment below changes the component. A field the
    // scene has already set is kept, and without a canvas or cake node the empty ones stay empty.
    Ref<Image>& field = this->*node.field;
    if (!field && cake) field = ImageOf(cake->Find(node.path));
  }
  for (const TierChild& child : kTierChildren) {
    Image* tier = (this->*child.tier).get();
    // Overwritten on each call, unlike the fields above. Going through the tier's own node means
    // that a tier image set by the scene brings its own children along, wherever it sits. Without
    // the tier the child becomes null.
    this->*child.field = tier ? ImageOf(tier->node().Find(child.name)) : nullptr;
  }
}

// --- the categories' operations ---

void M::OpenLayersCategory() { Open(kLayers); }
void M::OpenBasesCategory() { Open(kBases); }
// Opens the row that stores its choice; the next two open rows over the same list that store none.
void M::OpenLayerDecorations() { Open(kDecorations); }
void M::Open2ndLayerDecorations() { Open(k2ndDecorations); }
void M::Open3rdLayerDecorations() { Open(k3rdDecorations); }
void M::OpenRingsCategory() { Open(kRings); }
void M::OpenToppingCategory() { Open(kToppings); }
void M::OpenFlowersCategory() { Open(kFlowers); }
void M::OpenRibbonsCategory() { Open(kRibbons); }
void M::OpenFiguresCategory() { Open(kFigures); }

// The Change methods take any sprite and go straight to a look, past the category rows and so past
// their choice keys.
void M::ChangeCakeLayer(const SpritePtr& cakeLayer, bool effect) { Wear(kLayersLook, cakeLayer, effect); }
void M::ChangeCakeBase(const SpritePtr& cakebase, bool effect) { Wear(kBaseLook, cakebase, effect); }
// No category list uses kDecoration1Look, so apart from DefaultCakeLayer1Decoration this is the
// way to change the bottom tier's decoration on its own.
void M::ChangeCakeLayer1Decoration(const SpritePtr& decoration, bool effect) {
  Wear(kDecoration1Look, decoration, effect);
}
void M::ChangeCakeLayer2Decoration(const SpritePtr& decoration, bool effect) {
  Wear(kDecoration2Look, decoration, effect);
}
void M::ChangeCakeLayer3Decoration(const SpritePtr& decoration, bool effect) {
  Wear(kDecoration3Look, decoration, effect);
}
void M::ChangeCakeRings(const SpritePtr& ring, bool effect) { Wear(kRingsLook, ring, effect); }
void M::ChangeCakeToppings(const SpritePtr& topping, bool effect) { Wear(kToppingsLook, topping, effect); }
void M::ChangeCakeFlowers(const SpritePtr& flowers, bool effect) { Wear(kFlowersLook, flowers, effect); }
void M::ChangeCakeRibbon(const SpritePtr& ribbon, bool effect) { Wear(kRibbonLook, ribbon, effect); }
void M::ChangeCakeFigures(const SpritePtr& figures, bool effect) { Wear(kFiguresLook, figures, effect); }

// Each of these runs the default stored in the category's row, so the sprite, the look and the log
// text are set in the constructor, not here.
void M::DefaultCakeLayer(bool effect) { WearDefault(kLayers, effect); }
void M::DefaultCakeBase(bool effect) { WearDefault(kBases, effect); }
void M::DefaultCakeLayerDecorations(bool effect) { WearDefault(kDecorations, effect); }
void M::DefaultCakeLayer2Decoration(bool effect) { WearDefault(k2ndDecorations, effect); }
void M::DefaultCakeLayer3Decoration(bool effect) { WearDefault(k3rdDecorations, effect); }
void M::DefaultCakeRings(bool effect) { WearDefault(kRings, effect); }
void M::DefaultCakeTopping(bool effect) { WearDefault(kToppings, effect); }
void M::DefaultCakeFlowers(bool effect) { WearDefault(kFlowers, effect); }
void M::DefaultCakeRibbon(bool effect) { WearDefault(kRibbons, effect); }
void M::DefaultCakeFigures(bool effect) { WearDefault(kFigures, effect); }

// The bottom tier's decoration has no category of its own: its default is applied
// through the same table builder, on the spot.
void M::DefaultCakeLayer1Decoration(bool effect) {
  const WardrobeTable<M> t(*this);
  // Default returns a function, and the trailing (effect) calls it at once. This is the only use
  // of kNoDecoration1.
  t.Default(&D::defaultCake1stLayerDecorationSprite, kDecoration1Look, kNoDecoration1)(effect);
}

// --- the start's cake ---

void CakeMakerGameManager::BuildCake() {
  // All defaults go on with effect false, so the cake appears at the start without bouncing.
  DefaultCakeBase(false);
  DefaultCakeFigures(false);
  DefaultCakeFlowers(false);
  DefaultCakeLayer(false);
  DefaultCakeLayerDecorations(false);
  DefaultCakeRibbon(false);
  DefaultCakeRings(false);
  DefaultCakeTopping(false);
  // Has to come last: a default put on later would cover the stored choice, and the tiers' shown
  // state that is read there is the one the defaults have just set.
  RestoreStoredChoices();
}

// Puts the player's stored choices over the default cake. The tiers are handled apart from the
// other parts because wearing a stored style must not bring back a tier that the defaults left
// hidden.
void CakeMakerGameManager::RestoreStoredChoices() {
  // The tiers take the stored style but stay shown or hidden as the default cake left them.
  const std::array<Image*, 3> tiers = {cakeLayer1.get(), cakeLayer2.get(), cakeLayer3.get()};
  std::array<bool, 3> shown{};
  // Must be read before WearStoredChoice, which may show the tiers. If only the second tier is
  // hidden, shown becomes true, false, true, and the loop after the wearing switches just that
  // tier off again. A missing tier counts as not shown, and the second loop skips it.
  for (size_t i = 0; i < tiers.size(); ++i) shown[i] = tiers[i] && tiers[i]->node().activeSelf();
  WearStoredChoice(kLayers);
  for (size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i] && !shown[i]) tiers[i]->node().SetActive(false);
  // "CakeBase" is left out: the stand shows its default on every visit.
  for (Category category : {kFigures, kFlowers, kDecorations, kRings, kToppings, kRibbons}) WearStoredChoice(category);
}

}  // namespace wd
