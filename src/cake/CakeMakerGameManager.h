#pragma once
#include <string_view>

#include "cake/CakeMakerData.h"
#include "common/CatalogueWardrobe.h"
#include "platform/render/Image.h"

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
// A wardrobe (Wardrobe, CatalogueWardrobe) whose table is the ten categories and
// whose wearer is the catalogue itself (its default pictures); the operations below
// are each category's public face, one-line entries into it. At start-up the cake's
// nodes left empty are looked up, then the default cake is built and the stored
// choices put back (BuildCake).
class CakeMakerGameManager : public CatalogueWardrobe<CakeMakerData> {
 public:
  static constexpr std::string_view kCake = "MainMenu/AnimationHolder/Cake";
  static constexpr std::string_view kItemsScroll = "MainMenu/AnimationHolder/CategoryItemsScroll/Viewport/Content";
  // The children of each tier.
  static constexpr std::string_view kDecoration = "Decoration";
  static constexpr std::string_view kRing = "Ring";

  // The cake's image nodes; those the scene leaves empty are found below kCake.
  Ref<Image> cakeLayer1;  // bottom tier
  Ref<Image> cakeLayer2;
  Ref<Image> cakeLayer3;  // top tier
  Ref<Image> cakeBase;
  Ref<Image> cakeFlowers;
  Ref<Image> cakeFigures;
  Ref<Image> cakeRibbon;
  // The children of the tiers, found below them when the scene starts.
  Ref<Image> layer1Decoration, layer2Decoration, layer3Decoration;
  Ref<Image> layer1Ring, layer2Ring, layer3Ring;
  Ref<Image> layer1Topping, layer2Topping, layer3Topping;

  CakeMakerGameManager();
  static void Bind(ClassBinder<CakeMakerGameManager>& b);

  // The defaults come from the catalogue itself.
  const CakeMakerData* Wearer() { return &catalogue(); }

  // Category buttons. The decorations category and the third-tier decorations both
  // dress the top tier; only the first stores its choice and locks parts.
  void OpenLayersCategory();
  void OpenBasesCategory();
  void OpenLayerDecorations();
  void Open2ndLayerDecorations();
  void Open3rdLayerDecorations();
  void OpenRingsCategory();
  void OpenToppingCategory();
  void OpenFlowersCategory();
  void OpenRibbonsCategory();
  void OpenFiguresCategory();

  // Put a part on the cake, shown; `effect` adds the "change" bounce on each node.
  void ChangeCakeLayer(const SpritePtr& cakeLayer, bool effect);  // all three tiers
  void ChangeCakeBase(const SpritePtr& cakebase, bool effect);
  void ChangeCakeLayer1Decoration(const SpritePtr& decoration, bool effect);
  void ChangeCakeLayer2Decoration(const SpritePtr& decoration, bool effect);
  void ChangeCakeLayer3Decoration(const SpritePtr& decoration, bool effect);
  void ChangeCakeRings(const SpritePtr& ring, bool effect);        // on each tier
  void ChangeCakeToppings(const SpritePtr& topping, bool effect);  // on each tier
  void ChangeCakeFlowers(const SpritePtr& flowers, bool effect);
  void ChangeCakeRibbon(const SpritePtr& ribbon, bool effect);
  void ChangeCakeFigures(const SpritePtr& figures, bool effect);

  // The catalogue's default picture of a part, or the part hidden (most with a log
  // line) when the catalogue has none.
  void DefaultCakeLayer(bool effect);
  void DefaultCakeBase(bool effect);
  // The top tier's default decoration (the other tiers keep theirs); without one,
  // every tier's decoration is hidden.
  void DefaultCakeLayerDecorations(bool effect);
  void DefaultCakeLayer1Decoration(bool effect);
  void DefaultCakeLayer2Decoration(bool effect);
  void DefaultCakeLayer3Decoration(bool effect);
  void DefaultCakeRings(bool effect);
  void DefaultCakeTopping(bool effect);
  void DefaultCakeFlowers(bool effect);
  void DefaultCakeRibbon(bool effect);
  void DefaultCakeFigures(bool effect);

  // The start's cake: the default cake without effects, in the order stand,
  // figures, flowers, layers, decorations, ribbon, rings, toppings; then the stored
  // choices but the stand's, again without effects.
  void BuildCake();

 private:
  enum Category {
    kLayers,
    kBases,
    kDecorations,
    k2ndDecorations,
    k3rdDecorations,
    kRings,
    kToppings,
    kFlowers,
    kRibbons,
    kFigures
  };

  void FindWearables() override;
  void DrawFigure() override { BuildCake(); }
  void RestoreStoredChoices();
};

}  // namespace wd
