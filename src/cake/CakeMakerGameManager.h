#pragma once
#include <string_view>

#include "cake/CakeOutfit.h"
#include "common/CatalogueWardrobe.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene controller of "CakeMaker": the player builds a three-tier wedding cake
// from a stand, a layer style for the three tiers, decorations, rings round the
// tiers, toppings, flowers, a ribbon and figures on top. Each of the ten category
// buttons fills the shared category item list with the catalogue's parts (its first
// entry puts the part's default back); an unlocked part goes on the cake at once
// with the "change" bounce and its position is stored; a locked part offers a
// rewarded video that unlocks it. The choices are put back when the scene is
// visited again (all but the stand, which shows its default on every visit) and
// read by the ceremony. The decorations of the second and third tier have two
// categories of their own that store nothing and lock nothing.
//
// A wardrobe (Wardrobe, CatalogueWardrobe) over the cake's outfit table
// (CakeOutfit), whose wearer is the catalogue itself (its default pictures): each
// row's operations (OpenLayersCategory, ChangeCakeLayer, DefaultCakeLayer, ...) are
// bound from the row. The cake is the figure (CakeFigure at
// "Canvas/MainMenu/AnimationHolder/Cake"), built at start-up by BuildCake.
class CakeMakerGameManager : public CatalogueWardrobe<CakeMakerData, CakeFigure, CakeMakerData> {
 public:
  static constexpr std::string_view kItemsScroll = "MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content";

  CakeMakerGameManager();
  static void Bind(ClassBinder<CakeMakerGameManager>& b);

  // The start's cake: the default of every stored category without effects, then
  // the stored choices but the stand's, again without effects.
  void BuildCake();

 private:
  void DrawFigure() override { BuildCake(); }
  void RestoreStoredChoices();
};

}  // namespace wd
