#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/CatalogueAsset.h"
#include "common/CategoryItemList.h"
#include "dressup/GroomDressUpData.h"
#include "common/ItemCategory.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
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
//   Start   makes the working copy of `data` and loads the stored state into it,
//           looks up the wearable nodes left empty, the item list and the dialog,
//           then draws the groom (LoadDefaultGroom).
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
class GroomDressUpGameManager : public Component {
 public:
  static constexpr std::string_view kGroom = "MainMenu/AnimationHolder/Groom";
  static constexpr std::string_view kItemsScroll = "MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content";
  static constexpr std::string_view kNextScene = "CakeMaker";
  static constexpr std::string_view kShout = "shoutGroom";

  CataloguePtr<GroomDressUpData> data;  // the configured catalogue; the working copy from Start on
  Ref<Image> pants;
  Ref<Image> jacket;
  Ref<Image> shoes;  // one picture for both feet
  Ref<Image> flower;
  Ref<Image> shirt;
  Ref<Image> tie;
  Ref<Image> bowTie;
  PrefabPtr categoryItem;  // the item node template

  GroomDressUpGameManager();
  // The categories hold handlers on this controller; a copy would act on the original.
  GroomDressUpGameManager(const GroomDressUpGameManager&) = delete;
  static void Bind(ClassBinder<GroomDressUpGameManager>& b);

  // The working copy of the catalogue, whose unlock flags the rewarded unlocks change.
  GroomDressUpData& catalogue() { return *working_; }
  CategoryItemList& itemList() { return items_; }

  // Category buttons. The ties category lists every tie, then every bow tie.
  void OpenFlowersCategory();
  void OpenShoesCategory();
  void OpenPantsCategory();
  void OpenShirtsCategory();
  void OpenJacketsCategory();
  void OpenTiesCategory();

  // Leaving: to the cake maker, the map, or home (which first forgets the outfit).
  void LoadNextLevel();
  void BackToMap();
  void BackToHome();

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

  // The reward for the item at `position` of a list, once its video has been
  // watched: worn with the effect, unlocked, its lock badge hidden, the choice
  // stored under the key of the item's own list, the catalogue's unlock lists saved
  // and the store committed.
  void FlowerCategoryRewarded(int position);
  void ShoesCategoryRewarded(int position);
  void PantsCategoryRewarded(int position);
  void ShirtCategoryRewarded(int position);
  void JacketCategoryRewarded(int position);
  void TiesCategoryRewarded(int position);
  void BowTiesCategoryRewarded(int position);

  void PlayParticles(Node* gObject);
  void ClearItemsScroll();

  void Start() override;
  void Update() override;

 private:
  enum Category { kFlowers, kShoes, kPants, kShirts, kJackets, kTies, kCategoryCount };
  // The two lists of the ties category, in the order the list shows them.
  enum TiesSource { kTieList, kBowTieList };
  struct Wearable {
    Ref<Image> GroomDressUpGameManager::*field;
    std::string_view name;  // below kGroom
  };
  static const std::array<Wearable, 7> kWearables;

  template <class Item, class Worn>
  ItemSource Source(std::vector<Item> GroomDressUpData::*list, SpritePtr Item::*thumbnail,
                    std::string_view selectionKey, void (GroomDressUpGameManager::*change)(Worn, bool),
                    void (GroomDressUpGameManager::*reward)(int));
  ItemCategory MakeCategory(std::vector<ItemSource> sources, void (GroomDressUpGameManager::*wearDefault)(bool));
  void BuildCategories();
  void MakeWorkingCopy();
  void FindWearables();
  void Open(Category category);
  void Reward(Category category, int source, int position);
  // Cheers when `effect`, shows the picture on its node, then sparkles the node.
  void Wear(Image* image, const SpritePtr& sprite, bool effect);
  // The chosen groom's default picture of a single-picture category, or its node taken off.
  void WearDefault(SpritePtr Groom::*picture, void (GroomDressUpGameManager::*change)(const SpritePtr&, bool),
                   Image* node, bool effect);
  // The image node `name` below the groom showing `sprite`, when both exist.
  void ShowGroomPart(std::string_view name, const SpritePtr& sprite);
  void Leave(std::string sceneName);

  std::shared_ptr<GroomDressUpData> working_;
  std::array<ItemCategory, kCategoryCount> categories_;
  CategoryItemList items_;
  Ref<Node> canvas_;
};

}  // namespace wd
