#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "dressup/BrideDressUpData.h"
#include "common/CatalogueAsset.h"
#include "common/CategoryItemList.h"
#include "common/ItemCategory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;
class BrideFigure;

// The scene controller of "BrideDressUp": the player dresses the chosen bride in
// nine categories. Each category button fills the category item list (its first
// entry puts the girl's default back); an unlocked item is worn at once with a cheer
// and a sparkle (no sparkle for hair) and its position stored; a locked item offers a
// rewarded video that unlocks it. The bride shows the make-up saved by the make-up
// salon and the choices of an earlier visit.
//
//   Start   makes the working copy of `data` and loads the stored state into it,
//           looks up the wearable nodes left empty, the item list and the dialog,
//           then draws the bride (LoadDefaultGirl).
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
//
// The nine categories are data (list, thumbnail, selection key, change, default and
// reward operation) for the shared CategoryItemList; the operations below are the
// public face of each category.
class BrideDressUpGameManager : public Component {
 public:
  static constexpr std::string_view kItemsScroll =
      "MenuHolder/AnimationHolder/DressUpInterface/ButtonsHolder/AnimationHolder/Category Items Scroll/Viewport/Content";
  static constexpr std::string_view kNextScene = "GroomChoose";
  static constexpr std::string_view kShout = "shout";

  CataloguePtr<BrideDressUpData> data;  // the configured catalogue; the working copy from Start on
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
  PrefabPtr categoryItem;  // the item node template

  BrideDressUpGameManager();
  // The categories hold handlers on this controller; a copy would act on the original.
  BrideDressUpGameManager(const BrideDressUpGameManager&) = delete;
  static void Bind(ClassBinder<BrideDressUpGameManager>& b);

  // The working copy of the catalogue, whose unlock flags the rewarded unlocks change.
  BrideDressUpData& catalogue() { return *working_; }
  CategoryItemList& itemList() { return items_; }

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

  // Leaving: to the groom chooser, the map, or home (which first forgets the outfit).
  void LoadNextLevel();
  void BackToMap();
  void BackToHome();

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

  // The reward for the item at `position` of a list, once its video has been
  // watched: worn with the effect, unlocked, its lock badge hidden, the choice
  // stored, the catalogue's unlock lists saved and the store committed.
  void DressCategoryRewarded(int position);
  void ShoesCategoryRewarded(int position);
  void NeklaceCategoryRewarded(int position);
  void EarringsCategoryRewarded(int position);
  void BraceletCategoryRewarded(int position);
  void HairCategoryRewarded(int position);
  void TiarasCategoryRewarded(int position);
  void BouquetsCategoryRewarded(int position);
  void VeilsCategoryRewarded(int position);

  void PlayParticles(Node* gObject);
  void ClearItemsScroll();

  // The bride's look: skin, saved make-up, the default outfit, then the stored choices.
  void LoadDefaultGirl();
  void LoadClothesFromPrefs();
  void DefaultLipstick();
  void DefaultEyeBrows();
  void DefaultSkin();
  void DefaultEye();
  void DefaultBlush();

  void Start() override;
  void Update() override;

 private:
  enum Category { kDress, kShoes, kNecklace, kEarrings, kBracelet, kHair, kTiara, kBouquet, kVeil, kCategoryCount };
  struct Wearable {
    Ref<Image> BrideDressUpGameManager::*field;
    std::string_view path;  // below "Canvas"
    bool sparkles;
  };
  static const std::array<Wearable, 12> kWearables;

  template <class Item, class Worn>
  ItemCategory MakeCategory(std::vector<Item> BrideDressUpData::*list, SpritePtr Item::*thumbnail,
                            std::string_view selectionKey, void (BrideDressUpGameManager::*change)(Worn, bool),
                            void (BrideDressUpGameManager::*wearDefault)(bool),
                            void (BrideDressUpGameManager::*reward)(int));
  void BuildCategories();
  void MakeWorkingCopy();
  void FindWearables();
  void Open(Category category);
  void Reward(Category category, int position);
  void WearStoredChoice(Category category);
  // Cheers when `effect`, shows each picture on its node, then sparkles each node.
  void Wear(std::initializer_list<std::pair<Image*, SpritePtr>> parts, bool effect, bool sparkle = true);
  void TakeOff(std::initializer_list<Image*> parts);
  void Leave(std::string sceneName);
  // The chosen girl's default picture of a single-picture category, or its nodes taken off.
  void WearDefault(SpritePtr BrideGirl::*picture, void (BrideDressUpGameManager::*change)(const SpritePtr&, bool),
                   std::initializer_list<Image*> nodes, bool effect);
  // Runs `show` for the chosen girl on the figure, when both exist.
  void ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&));

  std::shared_ptr<BrideDressUpData> working_;
  std::array<ItemCategory, kCategoryCount> categories_;
  CategoryItemList items_;
  Ref<Node> canvas_;
};

}  // namespace wd
