/*
 * Enters the component types of the menus in the registry, each under the name by which it can be
 * looked up. The scene controllers also pass SceneMenuManager as their base type.
 */
#include "menus/MenuComponents.h"

#include "menus/AlbumPopUp.h"
#include "menus/BrideDressUpMenuManager.h"
#include "menus/CakeMakerMenuManager.h"
#include "menus/GroomDressUpMenuManager.h"
#include "menus/InternetWatch.h"
#include "menus/Menu.h"
#include "menus/Rate.h"
#include "menus/SceneMenuManager.h"
#include "menus/SoundButton.h"
#include "menus/SpaSalonMenuManager.h"
#include "menus/WeddingDayMenuManager.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterMenuComponents() {
  ComponentRegistry::Register<Menu>("Menu");
  // Its profile() is pure virtual, so no component can be exactly this type; the entry stands for
  // the base that the five controllers below name.
  ComponentRegistry::Register<SceneMenuManager>("SceneMenuManager");
  ComponentRegistry::Register<BrideDressUpMenuManager, SceneMenuManager>("BrideDressUpMenuManager");
  ComponentRegistry::Register<CakeMakerMenuManager, SceneMenuManager>("CakeMakerMenuManager");
  ComponentRegistry::Register<GroomDressUpMenuManager, SceneMenuManager>("GroomDressUpMenuManager");
  ComponentRegistry::Register<SpaSalonMenuManager, SceneMenuManager>("SpaSalonMenuManager");
  ComponentRegistry::Register<WeddingDayMenuManager, SceneMenuManager>("WeddingDayMenuManager");
  ComponentRegistry::Register<Rate>("Rate");
  ComponentRegistry::Register<SoundButton>("SoundButton");
  ComponentRegistry::Register<InternetWatch>("InternetWatch");
  ComponentRegistry::Register<AlbumPopUp>("AlbumPopUp");
}

}  // namespace wd
