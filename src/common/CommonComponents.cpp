/*
 * Enters the shared component types in the registry under fixed names, the wardrobe base ahead of
 * the figures and the item slot.
 */
#include "common/CommonComponents.h"

#include "common/BrideFigure.h"
#include "common/GroomFigure.h"
#include "common/ItemSlot.h"
#include "common/Wardrobe.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCommonComponents() {
  ComponentRegistry::Register<Wardrobe>("Wardrobe");
  ComponentRegistry::Register<BrideFigure>("BrideFigure");
  ComponentRegistry::Register<GroomFigure>("GroomFigure");
  ComponentRegistry::Register<ItemSlot>("ItemSlot");
}

}  // namespace wd
