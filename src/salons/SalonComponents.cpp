#include "salons/SalonComponents.h"

#include "platform/core/AppStatic.h"
#include "platform/scene/TypeInfo.h"
#include "salons/CucumberController.h"
#include "salons/DragBlocker.h"
#include "salons/NoseBandageController.h"
#include "salons/ReferencesObject.h"
#include "salons/SpaSalonGameManager.h"
#include "salons/Tool.h"
#include "salons/ToolCollider.h"

namespace wd {

void RegisterSalonComponents() {
  static const bool spaOnce = (AppStatic::OnNewRun([] { SpaSalonGameManager::ResetStatics(); }), true);
  (void)spaOnce;
  ComponentRegistry::Register<SpaSalonGameManager>("SpaSalonGameManager");
  ComponentRegistry::Register<ReferencesObject>("ReferencesObject");
  ComponentRegistry::Register<Tool>("Tool");
  ComponentRegistry::Register<ToolCollider>("ToolCollider");
  ComponentRegistry::Register<CucumberController>("CucumberController");
  ComponentRegistry::Register<NoseBandageController>("NoseBandageController");
  ComponentRegistry::Register<DragBlocker>("DragBlocker");
}

}  // namespace wd
