#include "GameRegistration.h"

#include "ads/AdsComponents.h"
#include "menus/MenuComponents.h"
#include "shell/ShellComponents.h"

namespace wd {

void RegisterGameComponents() {
  RegisterAdsComponents();
  RegisterShellComponents();
  RegisterMenuComponents();
}

}  // namespace wd
