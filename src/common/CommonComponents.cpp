#include "common/CommonComponents.h"

#include "common/BrideFigure.h"
#include "common/Wardrobe.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCommonComponents() {
  ComponentRegistry::Register<Wardrobe>("Wardrobe");
  ComponentRegistry::Register<BrideFigure>("BrideFigure");
}

}  // namespace wd
