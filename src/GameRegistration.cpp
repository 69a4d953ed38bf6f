#include "GameRegistration.h"

#include "ads/AdsComponents.h"
#include "dressup/DressUpComponents.h"
#include "menus/MenuComponents.h"
#include "shell/ShellComponents.h"

namespace wd {

void RegisterGameComponents() {
  RegisterAdsComponents();
  RegisterShellComponents();
  RegisterMenuComponents();
  RegisterDressUpComponents();
}

}  // namespace wd
