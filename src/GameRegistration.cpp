/*
 * Makes the whole game's component types known by calling each folder's registration function in
 * turn; a new component folder needs its include and its call added here to be registered.
 */
#include "GameRegistration.h"

#include "ads/AdsComponents.h"
#include "cake/CakeComponents.h"
#include "ceremony/CeremonyComponents.h"
#include "common/CommonComponents.h"
#include "dressup/DressUpComponents.h"
#include "menus/MenuComponents.h"
#include "salons/SalonComponents.h"
#include "shell/ShellComponents.h"

namespace wd {

void RegisterGameComponents() {
  RegisterAdsComponents();
  RegisterShellComponents();
  RegisterMenuComponents();
  RegisterCommonComponents();
  RegisterDressUpComponents();
  RegisterSalonComponents();
  RegisterCakeComponents();
  RegisterCeremonyComponents();
}

}  // namespace wd
