#pragma once
#include <string_view>

#include "common/CatalogueWardrobe.h"
#include "dressup/GroomOutfit.h"

namespace wd {

template <class C>
class ClassBinder;

// The scene controller of "GroomDressUp": the player dresses the groom chosen in the
// groom chooser in six categories. The groom always starts from his default look:
// the choices of an earlier visit are forgotten when the scene starts. Each category
// button fills the shared category item list (its first entry puts the groom's
// default back); an unlocked item is worn at once with a cheer and a sparkle and its
// position stored; a locked item offers a rewarded video that unlocks it. Ties and
// bow ties share one category and exclude each other on the groom, but each keeps
// its own stored choice.
//
// A wardrobe (Wardrobe, CatalogueWardrobe) over the groom's outfit table
// (GroomOutfit): each row's operations (OpenFlowersCategory, ChangeFlower,
// DefaultFlower, FlowerCategoryRewarded, ...) are bound from the row. The groom is
// the figure (GroomFigure at "Canvas/MainMenu/AnimationHolder/Groom"), drawn at
// start-up by LoadDefaultGroom.
class GroomDressUpGameManager : public CatalogueWardrobe<GroomDressUpData, GroomFigure, Groom> {
 public:
  static constexpr std::string_view kItemsScroll = "MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content";

  GroomDressUpGameManager();
  static void Bind(ClassBinder<GroomDressUpGameManager>& b);

  // The groom's start: forgets the stored choices, then shows the chosen groom's
  // head, hands and default outfit without effects.
  void LoadDefaultGroom();
  void ChangeHead();
  void ChangeHands();

 private:
  void DrawFigure() override { LoadDefaultGroom(); }
};

}  // namespace wd
