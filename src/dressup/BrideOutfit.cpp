/*
 * Describes the bride's categories as data: which picture of an item lands on which part of the
 * figure, and which list, default, store keys and operation names belong together. Rows builds the
 * table once and hands out the same instance, and BrideCataloguePictures takes its lists from that
 * table, so the two cannot drift apart.
 */
#include "dressup/BrideOutfit.h"

#include "shell/PrefKeys.h"

namespace wd {
namespace {

using F = BrideFigure;
using D = BrideDressUpData;
using G = BrideGirl;
using Item = DressUpItem;

// How each kind of item goes on the bride.
const Look<F, Item> kDress{{{&F::dress, &Item::sprite}}};
// A pair has a picture for each foot, so one item fills two parts of the figure from two fields.
const Look<F, Shoes> kShoes{{{&F::shoeLeft, &Shoes::leftShoe}, {&F::shoeRight, &Shoes::rightShoe}}};
const Look<F, Item> kNecklace{{{&F::necklace, &Item::sprite}}};
// Both ears take the same picture: the item holds one sprite and the figure has two parts to fill.
const Look<F, Item> kEarrings{{{&F::earringLeft, &Item::sprite}, {&F::earringRight, &Item::sprite}}};
const Look<F, Item> kBracelet{{{&F::bracelet, &Item::sprite}}};
// The empty braces stand where a look names the parts it takes off, so hair removes nothing; its
// front and back pictures change together.
const Look<F, Hair> kHair{{{&F::frontHair, &Hair::frontHair}, {&F::backHair, &Hair::backHair}}, {}, WearEffect::kCheerOnly};
const Look<F, Item> kTiara{{{&F::tiara, &Item::sprite}}};
const Look<F, Item> kBouquet{{{&F::bouquet, &Item::sprite}}};
const Look<F, Item> kVeil{{{&F::veil, &Item::sprite}}};

}  // namespace

template <>
const BrideOutfit& BrideOutfit::Rows() {
  // Built on the first call and kept until the program ends, so references to it stay valid; the
  // language guarantees a single initialisation even when threads race for it.
  static const BrideOutfit table = [] {
    BrideOutfit t([](const D& data) { return data.ChosenGirl(); });
    // category, {list}, look, the girl's default, {choice key, unlock key},
    // {open, change, default, reward operation}
    t.Row1("dress", {"dresses", &D::dresses}, kDress, &G::defaultDress,
           {"BrideDress", "GirlDressesUnlocked"},
           {"OpenDressCategory", "ChangeDress", "DefaultDress", "DressCategoryRewarded"});
    // A row's position is its category number: dress is 0, shoes 1 and veil 8. The start-up loops
    // of the dress-up count through the rows by that number.
    t.Row1("shoes", {"shoes", &D::shoes}, kShoes, &G::defaultShoes,
           {"BrideShoes", "GirlShoesUnlocked"},
           {"OpenShoesCategory", "ChangeShoes", "DefaultShoes", "ShoesCategoryRewarded"});
    t.Row1("necklace", {"necklaces", &D::necklaces}, kNecklace, &G::defaultNecklace,
           {"BrideNecklace", "GirlNecklacesUnlocked"},
           {"OpenNecklaceCategory", "ChangeNecklace", "DefaultNecklace", "NeklaceCategoryRewarded"});
    t.Row1("earrings", {"earrings", &D::earrings}, kEarrings, &G::defaultEarrings,
           {"BrideEarrings", "GirlEarringsUnlocked"},
           {"OpenEarringsCategory", "ChangeEarrings", "DefaultEarrings", "EarringsCategoryRewarded"});
    t.Row1("bracelet", {"bracelets", &D::bracelets}, kBracelet, &G::defaultBracelet,
           {"BrideBracelet", "GirlBraceletsUnlocked"},
           {"OpenBraceletCategory", "ChangeBracelet", "DefaultBracelet", "BraceletCategoryRewarded"});
    t.Row1("hair", {"hairs", &D::hairs}, kHair, &G::defaultHair,
           {"BrideHair", "GirlHairsUnlocked"},
           {"OpenHairCategory", "ChangeHair", "DefaultHair", "HairCategoryRewarded"});
    t.Row1("tiara", {"tiaras", &D::tiaras}, kTiara, &G::defaultTiara,
           {"BrideTiara", "GirlTiarasUnlocked"},
           {"OpenTiarasCategory", "ChangeTiara", "DefaultTiara", "TiarasCategoryRewarded"});
    t.Row1("bouquet", {"bouquets", &D::bouquets}, kBouquet, &G::defaultBouquet,
           {"BrideBouquet", "GirlBouquetsUnlocked"},
           {"OpenBouqetsCategory", "ChangeBouquet", "DefaultBouquet", "BouquetsCategoryRewarded"});
    t.Row1("veil", {"veils", &D::veils}, kVeil, &G::defaultVeil,
           {"BrideVeil", "GirlVeilsUnlocked"},
           {"OpenVeilsCategory", "ChangeVeil", "DefaultVeil", "VeilsCategoryRewarded"});
    return t;
  }();
  return table;
}

CataloguePictures BrideCataloguePictures() {
  return {"data/BrideDressUpData.json", "characters", "selectedGirlIndex", PrefKeys::kSelectedGirl,
          CataloguePictures::ListsOf(BrideOutfit::Rows())};
}

}  // namespace wd
