#include "spa/SpaComponents.h"

#include "platform/scene/TypeInfo.h"
#include "spa/CucumberController.h"
#include "spa/DragBlocker.h"
#include "spa/NoseBandageController.h"
#include "spa/ReferencesObject.h"
#include "spa/SpaFace.h"
#include "spa/SpaSalonGameManager.h"
#include "spa/Tool.h"
#include "spa/ToolCollider.h"

namespace wd {

void RegisterSpaComponents() {
  ComponentRegistry::Register<SpaSalonGameManager>("SpaSalonGameManager");
  ComponentRegistry::Register<SpaFace>("SpaFace");
  ComponentRegistry::Register<ReferencesObject>("ReferencesObject");
  ComponentRegistry::Register<Tool>("Tool");
  ComponentRegistry::Register<ToolCollider>("ToolCollider");
  ComponentRegistry::Register<CucumberController>("CucumberController");
  ComponentRegistry::Register<NoseBandageController>("NoseBandageController");
  ComponentRegistry::Register<DragBlocker>("DragBlocker");
}

}  // namespace wd
