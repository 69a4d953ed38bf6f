/*
 * Gathers the component registration of the nine game folders behind one call, which a program
 * makes beside RegisterEngineComponents, as the benches do before they build an Engine; a new
 * folder needs its line here.
 */
#include "GameRegistration.h"

#include "ads/AdsComponents.h"
#include "cake/CakeComponents.h"
#include "ceremony/CeremonyComponents.h"
#include "common/CommonComponents.h"
#include "dressup/DressUpComponents.h"
#include "menus/MenuComponents.h"
#include "makeup/MakeUpComponents.h"
#include "shell/ShellComponents.h"
#include "spa/SpaComponents.h"

namespace wd {

void RegisterGameComponents() {
  RegisterAdsComponents();
  RegisterShellComponents();
  RegisterMenuComponents();
  RegisterCommonComponents();
  RegisterDressUpComponents();
  RegisterSpaComponents();
  RegisterMakeUpComponents();
  RegisterCakeComponents();
  RegisterCeremonyComponents();
}

}  // namespace wd
