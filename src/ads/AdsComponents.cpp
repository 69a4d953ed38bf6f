/*
 * Registers the ad component types under their string names and ties the reset of AdsManager's
 * statics to new runs.
 */
#include "ads/AdsComponents.h"

#include "ads/AdsManager.h"
#include "ads/Item.h"
#include "ads/MoreGamesManager.h"
#include "ads/SecondNetworkBannerAds.h"
#include "ads/SecondNetworkInterstitialAds.h"
#include "ads/SecondNetworkRewardedAds.h"
#include "platform/core/AppStatic.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterAdsComponents() {
  // The comma expression gives the static a value, so the reset is handed over on the first call
  // only, even if this function runs again.
  static const bool once = (AppStatic::OnNewRun([] { AdsManager::ResetStatics(); }), true);
  (void)once;
  ComponentRegistry::Register<AdsManager>("AdsManager");
  ComponentRegistry::Register<SecondNetworkInterstitialAds>("SecondNetworkInterstitialAds");
  ComponentRegistry::Register<SecondNetworkRewardedAds>("SecondNetworkRewardedAds");
  ComponentRegistry::Register<SecondNetworkBannerAds>("SecondNetworkBannerAds");
  ComponentRegistry::Register<MoreGamesManager>("MoreGamesManager");
  ComponentRegistry::Register<Item>("Item");
}

}  // namespace wd
