#include "dressup/DressUpComponents.h"

#include "dressup/BrideDressUpGameManager.h"
#include "dressup/GroomDressUpGameManager.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterDressUpComponents() {
  ComponentRegistry::Register<BrideDressUpGameManager>("BrideDressUpGameManager");
  ComponentRegistry::Register<GroomDressUpGameManager>("GroomDressUpGameManager");
}

}  // namespace wd
