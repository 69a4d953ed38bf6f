/*
 * Connects the figure's image references to their names in the data and looks the figure up in the
 * scene.
 */
#include "cake/CakeFigure.h"

#include "common/CanvasPart.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void CakeFigure::Bind(ClassBinder<CakeFigure>& b) {
  using F = CakeFigure;
  // The name is a string apart from the member pointer: renaming a member does not change it, and
  // a new part needs its own entry here.
  b.Field("cakeLayer1", &F::cakeLayer1).Field("cakeLayer2", &F::cakeLayer2).Field("cakeLayer3", &F::cakeLayer3);
  b.Field("cakeBase", &F::cakeBase).Field("cakeFlowers", &F::cakeFlowers).Field("cakeFigures", &F::cakeFigures);
  b.Field("cakeRibbon", &F::cakeRibbon);
  b.Field("layer1Decoration", &F::layer1Decoration).Field("layer2Decoration", &F::layer2Decoration);
  b.Field("layer3Decoration", &F::layer3Decoration);
  b.Field("layer1Ring", &F::layer1Ring).Field("layer2Ring", &F::layer2Ring).Field("layer3Ring", &F::layer3Ring);
  b.Field("layer1Topping", &F::layer1Topping).Field("layer2Topping", &F::layer2Topping);
  b.Field("layer3Topping", &F::layer3Topping);
}

// Nothing is cached here, so every call looks the figure up again.
CakeFigure* CakeFigure::InScene() { return CanvasPart<CakeFigure>(kPath, "CakeFigure"); }

}  // namespace wd
