#include "dressup/GroomOutfit.h"

#include "shell/PrefKeys.h"

namespace wd {
namespace {

using F = GroomFigure;
using D = GroomDressUpData;
using G = Groom;
using Item = GroomDressUpItem;

// How each kind of item goes on the groom; a tie and a bow tie never show together.
const Look<F, Item> kFlower{{{&F::flower, &Item::sprite}}};
const Look<F, GroomShoes> kShoes{{{&F::shoes, &GroomShoes::Shoes}}};
const Look<F, Item> kPants{{{&F::pants, &Item::sprite}}};
const Look<F, Item> kShirt{{{&F::shirt, &Item::sprite}}};
const Look<F, Item> kJacket{{{&F::jacket, &Item::sprite}}};
const Look<F, Item> kTie{{{&F::tie, &Item::sprite}}, {&F::bowTie}};
const Look<F, Item> kBowTie{{{&F::bowTie, &Item::sprite}}, {&F::tie}};

}  // namespace

template <>
const GroomOutfit& GroomOutfit::Rows() {
  static const GroomOutfit table = [] {
    GroomOutfit t([](const D& data) { return data.ChosenGroom(); });
    // category, {list}, look, the groom's default, {choice key, unlock key},
    // {open, change, default, reward operation}
    t.Row1("flower", {"flowers", &D::flowers}, kFlower, &G::defaultFlower,
           {"GroomFlower", "GroomFlowersUnlocked"},
           {"OpenFlowersCategory", "ChangeFlower", "DefaultFlower", "FlowerCategoryRewarded"});
    t.Row1("shoes", {"shoes", &D::shoes}, kShoes, &G::defaultShoes,
           {"GroomShoes", "GroomShoesUnlocked"},
           {"OpenShoesCategory", "ChangeShoes", "DefaultShoes", "ShoesCategoryRewarded"});
    t.Row1("pants", {"pants", &D::pants}, kPants, &G::defaultPants,
           {"GroomPants", "GroomPantsUnlocked"},
           {"OpenPantsCategory", "ChangePants", "DefaultPants", "PantsCategoryRewarded"});
    t.Row1("shirt", {"shirts", &D::shirts}, kShirt, &G::defaultShirt,
           {"GroomShirt", "GroomShirtsUnlocked"},
           {"OpenShirtsCategory", "ChangeShirt", "DefaultShirt", "ShirtCategoryRewarded"});
    t.Row1("jacket", {"jackets", &D::jackets}, kJacket, &G::defaultJacket,
           {"GroomJacket", "GroomJacketsUnlocked"},
           {"OpenJacketsCategory", "ChangeJacket", "DefaultJacket", "JacketCategoryRewarded"});
    // The ties, then the bow ties; the default tie wins over the default bow tie.
    t.Add({"ties", "OpenTiesCategory", "DefaultTieOrBowTie",
           {t.Items({"ties", &D::ties}, kTie, &G::defaultTie, {"GroomTie", "GroomTiesUnlocked"}, "ChangeTie",
                    "TiesCategoryRewarded"),
            t.Items({"bowties", &D::bowties}, kBowTie, &G::defaultBowTie, {"GroomBowTie", "GroomBowtiesUnlocked"},
                    "ChangeBowTie", "BowTiesCategoryRewarded")}});
    return t;
  }();
  return table;
}

CataloguePictures GroomCataloguePictures() {
  return {"data/GroomDressUpData.json", "characters", "selectedGroomIndex", PrefKeys::kSelectedGroom,
          CataloguePictures::ListsOf(GroomOutfit::Rows())};
}

}  // namespace wd
