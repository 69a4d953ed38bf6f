/*
 * Registers the six component types of the ads folder, each under its class name as a string, the
 * ad manager among them; a component added to the folder needs its own line here to be registered.
 */
#include "ads/AdsComponents.h"

#include "ads/AdsManager.h"
#include "ads/Item.h"
#include "ads/MoreGamesManager.h"
#include "ads/SecondNetworkBannerAds.h"
#include "ads/SecondNetworkInterstitialAds.h"
#include "ads/SecondNetworkRewardedAds.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterAdsComponents() {
  ComponentRegistry::Register<AdsManager>("AdsManager");
  ComponentRegistry::Register<SecondNetworkInterstitialAds>("SecondNetworkInterstitialAds");
  ComponentRegistry::Register<SecondNetworkRewardedAds>("SecondNetworkRewardedAds");
  ComponentRegistry::Register<SecondNetworkBannerAds>("SecondNetworkBannerAds");
  ComponentRegistry::Register<MoreGamesManager>("MoreGamesManager");
  ComponentRegistry::Register<Item>("Item");
}

}  // namespace wd
