/*
 * Offers loading, showing and hiding of a banner to the scene data by name. The outcome of a load
 * is only logged, and all three methods go straight to SecondAdNetwork without keeping any state
 * here.
 */
#include "ads/SecondNetworkBannerAds.h"

#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Log.h"

namespace wd {

void SecondNetworkBannerAds::Bind(ClassBinder<SecondNetworkBannerAds>& b) {
  BindPlacements(b);
  b.Op("LoadBanner", &SecondNetworkBannerAds::LoadBanner)
      .Op("ShowBannerAd", &SecondNetworkBannerAds::ShowBannerAd)
      .Op("HideBannerAd", &SecondNetworkBannerAds::HideBannerAd);
}

void SecondNetworkBannerAds::LoadBanner() {
  SecondAdNetwork::LoadBanner(_adUnitId, {[] { Log::Info("Banner loaded"); },
                                          [](const std::string& message) { Log::Info("Banner Error: " + message); }});
  ShowBannerAd();
}

// The three callbacks do nothing, so a shown, pressed or hidden banner has no effect in the game.
void SecondNetworkBannerAds::ShowBannerAd() { SecondAdNetwork::ShowBanner(_adUnitId, {[] {}, [] {}, [] {}}); }

void SecondNetworkBannerAds::HideBannerAd() { SecondAdNetwork::HideBanner(); }

}  // namespace wd
