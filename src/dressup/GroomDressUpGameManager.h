#pragma once
#include <string_view>

#include "common/CatalogueWardrobe.h"
#include "common/GroomFigure.h"
#include "dressup/GroomDressUpData.h"
#include "platform/render/Image.h"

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
// A wardrobe (Wardrobe, CatalogueWardrobe) whose table is the six categories; the
// operations below are each category's public face, one-line entries into it. At
// start-up the wearable nodes left empty are taken from the groom's figure
// (GroomFigure at "Canvas/MainMenu/AnimationHolder/Groom"), then the groom is drawn
// (LoadDefaultGroom).
class GroomDressUpGameManager : public CatalogueWardrobe<GroomDressUpData> {
 public:
  static constexpr std::string_view kItemsScroll = "MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content";

  Ref<Image> pants;
  Ref<Image> jacket;
  Ref<Image> shoes;  // one picture for both feet
  Ref<Image> flower;
  Ref<Image> shirt;
  Ref<Image> tie;
  Ref<Image> bowTie;

  GroomDressUpGameManager();
  static void Bind(ClassBinder<GroomDressUpGameManager>& b);

  // The groom whose defaults the categories put back; null when the catalogue has
  // no groom at `selectedGroomIndex`.
  const Groom* Wearer() { return catalogue().ChosenGroom(); }

  // Category buttons. The ties category lists every tie, then every bow tie.
  void OpenFlowersCategory();
  void OpenShoesCategory();
  void OpenPantsCategory();
  void OpenShirtsCategory();
  void OpenJacketsCategory();
  void OpenTiesCategory();

  // The groom's start: forgets the stored choices, then shows the chosen groom's
  // head, hands and default outfit without effects.
  void LoadDefaultGroom();
  void ChangeHead();
  void ChangeHands();

  // Put an item on the groom; `effect` adds the cheer and the sparkle. A tie takes
  // the bow tie off, and a bow tie the tie.
  void ChangePants(const SpritePtr& pant, bool effect);
  void ChangeJacket(const SpritePtr& jacket, bool effect);
  void ChangeShirt(const SpritePtr& shirt, bool effect);
  void ChangeFlower(const SpritePtr& flowerSprite, bool effect);
  void ChangeTie(const SpritePtr& tieSprite, bool effect);
  void ChangeBowTie(const SpritePtr& bowTieSprite, bool effect);
  void ChangeShoes(const GroomShoes& newShoes, bool effect);

  // The chosen groom's default of a category, or the category taken off when he has
  // none. A default tie wins over a default bow tie.
  void DefaultPants(bool effect);
  void DefaultShirt(bool effect);
  void DefaultJacket(bool effect);
  void DefaultFlower(bool effect);
  void DefaultShoes(bool effect);
  void DefaultTieOrBowTie(bool effect);

  // The Yes of the unlock dialog for the item at `position` of a list: asks for the
  // rewarded video; once it is watched the item is worn with the effect, unlocked,
  // its lock badge hidden, the choice stored under the key of the item's own list,
  // the catalogue's unlock lists saved and the store committed.
  void FlowerCategoryRewarded(int position);
  void ShoesCategoryRewarded(int position);
  void PantsCategoryRewarded(int position);
  void ShirtCategoryRewarded(int position);
  void JacketCategoryRewarded(int position);
  void TiesCategoryRewarded(int position);
  void BowTiesCategoryRewarded(int position);

 private:
  enum Category { kFlowers, kShoes, kPants, kShirts, kJackets, kTies };
  // The two lists of the ties category, in the order the list shows them.
  enum TiesList { kTieList, kBowTieList };

  void FindWearables() override;
  void DrawFigure() override { LoadDefaultGroom(); }

  Ref<GroomFigure> figure_;
};

}  // namespace wd
