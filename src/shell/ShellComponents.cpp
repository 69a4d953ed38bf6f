#include "shell/ShellComponents.h"

#include "platform/AppStatic.h"
#include "platform/TypeInfo.h"
#include "shell/GlobalVariables.h"
#include "shell/IntroLoading.h"
#include "shell/SplashScene.h"
#include "shell/SystemBack.h"
#include "shell/back.h"

namespace wd {

void RegisterShellComponents() {
  static const bool once = (AppStatic::OnNewRun([] { GlobalVariables::ResetStatics(); }), true);
  (void)once;
  ComponentRegistry::Register<IntroLoading>("IntroLoading");
  ComponentRegistry::Register<SplashScene>("SplashScene");
  ComponentRegistry::Register<GlobalVariables>("GlobalVariables");
  ComponentRegistry::Register<SystemBack>("SystemBack");
  ComponentRegistry::Register<back>("back");
}

}  // namespace wd
