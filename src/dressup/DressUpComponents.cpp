/*
 * Registers the bride and groom dress-up controllers under their class names, each together with
 * Wardrobe, the base type they share.
 */
#include "dressup/DressUpComponents.h"

#include "dressup/BrideDressUpGameManager.h"
#include "dressup/GroomDressUpGameManager.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterDressUpComponents() {
  ComponentRegistry::Register<BrideDressUpGameManager, Wardrobe>("BrideDressUpGameManager");
  ComponentRegistry::Register<GroomDressUpGameManager, Wardrobe>("GroomDressUpGameManager");
}

}  // namespace wd
