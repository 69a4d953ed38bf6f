#pragma once
#include <string_view>

#include "common/CatalogueWardrobe.h"
#include "common/BrideFigure.h"
#include "dressup/BrideDressUpData.h"
#include "platform/render/Image.h"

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
// A wardrobe (Wardrobe, CatalogueWardrobe) whose table is the nine categories; the
// operations below are each category's public face, one-line entries into it. At
// start-up the wearable nodes left empty are taken from the bride's figure
// (BrideFigure at "Canvas/MainMenu/AnimationHolder/PrincessFinalDressUp"), then the
// bride is drawn (LoadDefaultGirl).
class BrideDressUpGameManager : public CatalogueWardrobe<BrideDressUpData> {
 public:
  static constexpr std::string_view kItemsScroll =
      "MenuHolder/AnimationHolder/DressUpInterface/ButtonsHolder/AnimationHolder/Category Items Scroll/Viewport/Content";

  Ref<Image> frontHairNode;
  Ref<Image> backHairNode;
  Ref<Image> earringLeft;
  Ref<Image> earringRight;
  Ref<Image> bouquet;
  Ref<Image> bracelet;
  Ref<Image> tiara;
  Ref<Image> dress;
  Ref<Image> veil;
  Ref<Image> shoeLeft;
  Ref<Image> shoeRight;
  Ref<Image> necklace;

  BrideDressUpGameManager();
  static void Bind(ClassBinder<BrideDressUpGameManager>& b);

  // The girl whose defaults the categories put back; null when the catalogue has
  // no girl at `selectedGirlIndex`.
  const BrideGirl* Wearer() { return catalogue().ChosenGirl(); }

  // Category buttons.
  void OpenDressCategory();
  void OpenShoesCategory();
  void OpenNecklaceCategory();
  void OpenEarringsCategory();
  void OpenBraceletCategory();
  void OpenHairCategory();
  void OpenTiarasCategory();
  void OpenBouqetsCategory();
  void OpenVeilsCategory();

  // Put an item on the bride; `effect` adds the cheer and the sparkle.
  void ChangeDress(const SpritePtr& dress, bool effect);
  void ChangeVeil(const SpritePtr& veil, bool effect);
  void ChangeShoes(const Shoes& shoes, bool effect);
  void ChangeNecklace(const SpritePtr& necklace, bool effect);
  void ChangeEarrings(const SpritePtr& earring, bool effect);
  void ChangeBracelet(const SpritePtr& bracelet, bool effect);
  void ChangeHair(const Hair& hair, bool effect);  // the cheer, never a sparkle
  void ChangeTiara(const SpritePtr& tiara, bool effect);
  void ChangeBouquet(const SpritePtr& bouquet, bool effect);

  // The chosen girl's default of a category, or the category taken off when she has none.
  void DefaultDress(bool effect);
  void DefaultHair(bool effect);
  void DefaultVeil(bool effect);
  void DefaultBouquet(bool effect);
  void DefaultBracelet(bool effect);
  void DefaultEarrings(bool effect);
  void DefaultTiara(bool effect);
  void DefaultShoes(bool effect);
  void DefaultNecklace(bool effect);

  // The Yes of the unlock dialog for the item at `position` of a list: asks for the
  // rewarded video; once it is watched the item is worn with the effect, unlocked,
  // its lock badge hidden, the choice stored, the catalogue's unlock lists saved and
  // the store committed.
  void DressCategoryRewarded(int position);
  void ShoesCategoryRewarded(int position);
  void NeklaceCategoryRewarded(int position);
  void EarringsCategoryRewarded(int position);
  void BraceletCategoryRewarded(int position);
  void HairCategoryRewarded(int position);
  void TiarasCategoryRewarded(int position);
  void BouquetsCategoryRewarded(int position);
  void VeilsCategoryRewarded(int position);

  // The bride's look: skin, saved make-up, the default outfit, then the stored choices.
  void LoadDefaultGirl();
  void LoadClothesFromPrefs();
  void DefaultLipstick();
  void DefaultEyeBrows();
  void DefaultSkin();
  void DefaultEye();
  void DefaultBlush();

 private:
  enum Category { kDress, kShoes, kNecklace, kEarrings, kBracelet, kHair, kTiara, kBouquet, kVeil };

  void FindWearables() override;
  void DrawFigure() override { LoadDefaultGirl(); }
  // Runs `show` for the chosen girl on the figure, when both exist.
  void ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&));

  Ref<BrideFigure> figure_;
};

}  // namespace wd
