#include "ads/AdsComponents.h"

#include "ads/AdsManager.h"
#include "platform/core/AppStatic.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterAdsComponents() {
  static const bool once = (AppStatic::OnNewRun([] { AdsManager::ResetStatics(); }), true);
  (void)once;
  ComponentRegistry::Register<AdsManager>("AdsManager");
}

}  // namespace wd
