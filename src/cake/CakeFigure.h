#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Image.h"

namespace wd {

template <class C>
class ClassBinder;

// The wedding cake's figure, on the root of prefabs/Cake.json, as the cake maker
// and the ceremony hold it. Its references, relative to the prefab, name every part
// a scene changes, so that the prefab holds the cake's layout (the tiers, their
// children and the drawing order) and code reaches a part by its field:
//
//   cakeLayer1..3        the tiers, bottom to top (the layer style)
//   cakeBase             the stand
//   cakeRibbon, cakeFigures, cakeFlowers
//   layerNDecoration, layerNRing, layerNTopping   each tier's children
//
// Every part has the "change" bounce. A part left empty is skipped.
class CakeFigure : public Component {
 public:
  // Where the cake maker and the ceremony hold the cake, below "Canvas".
  static constexpr std::string_view kPath = "MainMenu/AnimationHolder/Cake";

  Ref<Image> cakeLayer1;
  Ref<Image> cakeLayer2;
  Ref<Image> cakeLayer3;
  Ref<Image> cakeBase;
  Ref<Image> cakeFlowers;
  Ref<Image> cakeFigures;
  Ref<Image> cakeRibbon;
  Ref<Image> layer1Decoration, layer2Decoration, layer3Decoration;
  Ref<Image> layer1Ring, layer2Ring, layer3Ring;
  Ref<Image> layer1Topping, layer2Topping, layer3Topping;

  static void Bind(ClassBinder<CakeFigure>& b);

  // The cake at kPath below "Canvas"; null (logged) when there is none.
  static CakeFigure* InScene();
};

}  // namespace wd
