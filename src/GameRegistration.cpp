#include "GameRegistration.h"

#include "ads/AdsComponents.h"
#include "shell/ShellComponents.h"

namespace wd {

void RegisterGameComponents() {
  RegisterAdsComponents();
  RegisterShellComponents();
}

}  // namespace wd
