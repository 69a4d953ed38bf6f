/*
 * Keeps run-wide values in statics, so they are read without an object; Awake fills in the package
 * id, and the on-every-run hook puts both statics back.
 */
#include "shell/GlobalVariables.h"

#include "platform/core/AppStatic.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

std::string GlobalVariables::applicationID;
int GlobalVariables::mapInterstitialCalledTimes = 1;

void GlobalVariables::Bind(ClassBinder<GlobalVariables>& b) { b.Op("DisableLog", &GlobalVariables::DisableLog); }

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&GlobalVariables::ResetStatics);

void GlobalVariables::ResetStatics() {
  applicationID.clear();
  // The same start value as the definition above; change the two together.
  mapInterstitialCalledTimes = 1;
}

void GlobalVariables::DisableLog(const std::string&) { Log::SetEnabled(false); }

void GlobalVariables::Awake() {
  node().MarkPersistent();
  applicationID = App::PackageId();
}

}  // namespace wd
