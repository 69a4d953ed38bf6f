/*
 * Makes the shared component types known to the registry by name and ties the catalogue cache to
 * the start of a new run.
 */
#include "common/CommonComponents.h"

#include "common/BrideFigure.h"
#include "common/CatalogueAsset.h"
#include "common/GroomFigure.h"
#include "common/ItemSlot.h"
#include "common/Wardrobe.h"
#include "platform/core/AppStatic.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCommonComponents() {
  // A static initialiser runs once per process, so calling this again adds no second handler.
  static const bool once = (AppStatic::OnNewRun([] { CatalogueAsset::ClearCache(); }), true);
  (void)once;
  ComponentRegistry::Register<Wardrobe>("Wardrobe");
  ComponentRegistry::Register<BrideFigure>("BrideFigure");
  ComponentRegistry::Register<GroomFigure>("GroomFigure");
  ComponentRegistry::Register<ItemSlot>("ItemSlot");
}

}  // namespace wd
