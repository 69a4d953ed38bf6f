/*
 * Builds the one table that says what the cake can wear, and names the catalogue pictures to have
 * ready before its scene is built. A look pairs parts of the figure with an item's sprite; a row
 * ties a look to a catalogue list, a default, store keys and operation names. Rows() fills the
 * table on its first call and then hands out the same constant object. CakeCataloguePictures()
 * takes its lists from that table, so a row is described in one place.
 */
#include "cake/CakeOutfit.h"

namespace wd {
namespace {

using F = CakeFigure;
using D = CakeMakerData;
using Item = CakeItem;

// How each part goes on the cake: shown with its picture, bouncing with "change".
constexpr WearEffect kBounce = WearEffect::kBounce;
// One item dresses the whole cake: the same sprite goes on cakeLayer1, cakeLayer2 and cakeLayer3,
// so the tiers cannot differ in their layer picture.
const Look<F, Item> kLayers{
    {{&F::cakeLayer1, &Item::sprite}, {&F::cakeLayer2, &Item::sprite}, {&F::cakeLayer3, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kBase{{{&F::cakeBase, &Item::sprite}}, {}, kBounce};
// Each tier has a decoration look of its own, unlike the rings and toppings, so that one tier can
// change while the other two keep theirs.
const Look<F, Item> kDecoration1{{{&F::layer1Decoration, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kDecoration2{{{&F::layer2Decoration, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kDecoration3{{{&F::layer3Decoration, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kRings{
    {{&F::layer1Ring, &Item::sprite}, {&F::layer2Ring, &Item::sprite}, {&F::layer3Ring, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kToppings{
    {{&F::layer1Topping, &Item::sprite}, {&F::layer2Topping, &Item::sprite}, {&F::layer3Topping, &Item::sprite}},
    {},
    kBounce};
const Look<F, Item> kFlowers{{{&F::cakeFlowers, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kRibbon{{{&F::cakeRibbon, &Item::sprite}}, {}, kBounce};
const Look<F, Item> kFigures{{{&F::cakeFigures, &Item::sprite}}, {}, kBounce};

// Logged by the defaults that have a message, for a catalogue without that default.
constexpr std::string_view kNoLayer =
    "Nije podese defaultcakelayer u CakeMakerData SO-u, te gasim spratovetorte";
constexpr std::string_view kNoBase = "Nije podesen defaultCakeBase u CakeMakerData SO-u, gasim podlogu za tortu";
// One text for each tier, so the log tells which tier's default is not set.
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

}  // namespace

// This specialization is declared in the header as well, because a file that called Rows() without
// seeing the declaration would instantiate the general template instead.
template <>
const CakeOutfit& CakeOutfit::Rows() {
  // Filled by the lambda on the first call, exactly once even when threads meet here, and constant
  // afterwards.
  static const CakeOutfit table = [] {
    // The cake's defaults sit in the catalogue itself, so this function hands back the catalogue
    // it was given. It is the same object, not a copy, and must outlive the use of the pointer.
    CakeOutfit t([](const D& data) { return &data; });
    constexpr CakeOutfit::Keys kNone{};
    // The one list of the three tiers' decorations.
    const CakeOutfit::Catalogue<Item> kDecorations{"cakeDecorations", &D::cakeDecorations};
    // category, {list}, look, the catalogue's default, {choice key, unlock key},
    // {open, change, default, reward operation}, the log line without a default
    t.Row1("layers", {"cakeLayers", &D::cakeLayers}, kLayers, &D::defaultCakeLayerSprite,
           {"CakeLayer", "UnlockedLayers"},
           {"OpenLayersCategory", "ChangeCakeLayer", "DefaultCakeLayer", {}}, kNoLayer);
    // The stand outlives the wedding: no reset forgets it, and the maker does not wear it again.
    t.Row1("bases", {"cakeBases", &D::cakeBases}, kBase, &D::defaultCakeBaseSprite,
           {"CakeBase", "UnlockedBases", true},
           {"OpenBasesCategory", "ChangeCakeBase", "DefaultCakeBase", {}}, kNoBase);
    // The top tier's decoration; without a default, every tier's decoration goes.
    t.Add({"decorations", "OpenLayerDecorations", "DefaultCakeLayerDecorations",
           {t.Items(kDecorations, kDecoration3, &D::defaultCake3rdLayerDecorationSprite,
                    {"CakeDecoration", "UnlockedDecorations"}, "ChangeCakeLayer3Decoration", {})},
           {},
           {&F::layer1Decoration, &F::layer2Decoration, &F::layer3Decoration}});
    // With kNone this row has neither a choice key nor an unlock key, although it offers the same
    // list as "decorations", which has both. Its change operation touches layer2Decoration alone.
    t.Row1("2nd decorations", kDecorations, kDecoration2, &D::defaultCake2ndLayerDecorationSprite, kNone,
           {"Open2ndLayerDecorations", "ChangeCakeLayer2Decoration", "DefaultCakeLayer2Decoration", {}},
           kNoDecoration2);
    // The same top tier as "decorations", whose change operation it shares.
    t.Row1("3rd decorations", kDecorations, kDecoration3, &D::defaultCake3rdLayerDecorationSprite, kNone,
           {"Open3rdLayerDecorations", {}, "DefaultCakeLayer3Decoration", {}}, kNoDecoration3);
    // One key, "CakeRings", stands for all three tiers, since kRings puts the same sprite on each
    // of them.
    t.Row1("rings", {"cakeRings", &D::cakeRings}, kRings, &D::defaultCakeRingSprite,
           {"CakeRings", "UnlockedRings"},
           {"OpenRingsCategory", "ChangeCakeRings", "DefaultCakeRings", {}}, kNoRing);
    t.Row1("toppings", {"cakeToppings", &D::cakeToppings}, kToppings, &D::defaultCakeToppingSprite,
           {"CakeToppings", "UnlockedToppings"},
           {"OpenToppingCategory", "ChangeCakeToppings", "DefaultCakeTopping", {}},
           kNoTopping);
    t.Row1("flowers", {"cakeFlowers", &D::cakeFlowers}, kFlowers, &D::defaultCakeFlowersSprite,
           {"CakeFlowers", "UnlockedFlowers"},
           {"OpenFlowersCategory", "ChangeCakeFlowers", "DefaultCakeFlowers", {}}, kNoFlowers);
    t.Row1("ribbons", {"cakeRibbons", &D::cakeRibbons}, kRibbon, &D::defaultCakeRibbonSprite,
           {"CakeRibbon", "UnlockedRibbons"},
           {"OpenRibbonsCategory", "ChangeCakeRibbon", "DefaultCakeRibbon", {}});
    t.Row1("figures", {"cakeFigures", &D::cakeFigures}, kFigures, &D::defaultFiguresSprite,
           {"CakeFigures", "UnlockedFigures"},
           {"OpenFiguresCategory", "ChangeCakeFigures", "DefaultCakeFigures", {}});
    // Keep this row last: it has no open operation and is no category of the cake maker, and
    // placed earlier it would shift the rows behind it away from the order of the categories.
    t.Row1("1st decorations", kDecorations, kDecoration1, &D::defaultCake1stLayerDecorationSprite, kNone,
           {{}, "ChangeCakeLayer1Decoration", "DefaultCakeLayer1Decoration", {}}, kNoDecoration1);
    return t;
  }();
  return table;
}

CataloguePictures CakeCataloguePictures() {
  // The lists are taken from the table, so a new row's list needs no second entry here.
  return {"data/CakeMakerData.json", {}, {}, {}, CataloguePictures::ListsOf(CakeOutfit::Rows())};
}

}  // namespace wd
