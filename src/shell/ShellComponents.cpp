/*
 * Ties component classes to the text names the registry knows them by, with one Register call per
 * type and no state of its own. Each name is a string literal separate from the class identifier,
 * so renaming a class leaves its registered name as it was. Changing a string breaks the match
 * with whatever still uses the old one.
 */
#include "shell/ShellComponents.h"

#include "platform/scene/TypeInfo.h"
#include "shell/GirlChooseOnClick.h"
#include "shell/GlobalVariables.h"
#include "shell/GroomChooseOnClick.h"
#include "shell/IntroLoading.h"
#include "shell/LockedChooser.h"
#include "shell/PlayButtonClick.h"
#include "shell/PressRelease.h"
#include "shell/SalonChooseOnClick.h"
#include "shell/ScrollControlls.h"
#include "shell/SoundManager.h"
#include "shell/SoundSettings.h"
#include "shell/SplashScene.h"
#include "shell/SystemBack.h"
#include "shell/VideoCallManager.h"
#include "shell/WebCamPhotoCamera.h"
#include "shell/back.h"

namespace wd {

void RegisterShellComponents() {
  ComponentRegistry::Register<IntroLoading>("IntroLoading");
  ComponentRegistry::Register<SplashScene>("SplashScene");
  ComponentRegistry::Register<GlobalVariables>("GlobalVariables");
  ComponentRegistry::Register<SystemBack>("SystemBack");
  ComponentRegistry::Register<back>("back");
  ComponentRegistry::Register<SoundManager>("SoundManager");
  ComponentRegistry::Register<SoundSettings>("SoundSettings");
  ComponentRegistry::Register<PlayButtonClick>("PlayButtonClick");
  ComponentRegistry::Register<LockedChooser>("LockedChooser");
  // The second type argument links this chooser to LockedChooser, which also has its own entry
  // just above. SalonChooseOnClick is linked the same way, while GroomChooseOnClick is registered
  // without that link.
  ComponentRegistry::Register<GirlChooseOnClick, LockedChooser>("GirlChooseOnClick");
  ComponentRegistry::Register<SalonChooseOnClick, LockedChooser>("SalonChooseOnClick");
  ComponentRegistry::Register<GroomChooseOnClick>("GroomChooseOnClick");
  ComponentRegistry::Register<ScrollControlls>("ScrollControlls");
  ComponentRegistry::Register<PressRelease>("PressRelease");
  ComponentRegistry::Register<VideoCallManager>("VideoCallManager");
  ComponentRegistry::Register<WebCamPhotoCamera>("WebCamPhotoCamera");
}

}  // namespace wd
