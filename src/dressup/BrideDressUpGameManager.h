#pragma once
#include <string_view>

#include "common/CatalogueWardrobe.h"
#include "dressup/BrideOutfit.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene controller of "BrideDressUp": the player dresses the chosen bride in
// nine categories. Each category button fills the category item list (its first
// entry puts the girl's default back); an unlocked item is worn at once with a cheer
// and a sparkle (no sparkle for hair) and its position stored; a locked item offers a
// rewarded video that unlocks it. The bride shows the make-up saved by the make-up
// salon and the choices of an earlier visit.
//
// A wardrobe (Wardrobe, CatalogueWardrobe) over the bride's outfit table
// (BrideOutfit): each row's operations (OpenDressCategory, ChangeDress, DefaultDress,
// DressCategoryRewarded, ...) are bound from the row. The bride is the figure
// (BrideFigure at "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp"), drawn at
// start-up by LoadDefaultGirl.
class BrideDressUpGameManager : public CatalogueWardrobe<BrideDressUpData, BrideFigure, BrideGirl> {
 public:
  static constexpr std::string_view kItemsScroll =
      "MenuHolder/AnimationHolder/DressUpInterface/ButtonsHolder/AnimationHolder/Category Items Scroll/Viewport/Content";

  BrideDressUpGameManager();
  static void Bind(ClassBinder<BrideDressUpGameManager>& b);

  // The bride's look: skin, saved make-up, the default outfit, then the stored choices.
  void LoadDefaultGirl();
  void LoadClothesFromPrefs();
  void DefaultLipstick();
  void DefaultEyeBrows();
  void DefaultSkin();
  void DefaultEye();
  void DefaultBlush();

 private:
  void DrawFigure() override { LoadDefaultGirl(); }
  // Runs `show` for the chosen girl on the figure, when both exist.
  void ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&));
};

}  // namespace wd
