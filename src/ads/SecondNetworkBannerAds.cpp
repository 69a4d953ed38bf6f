#include "ads/SecondNetworkBannerAds.h"

#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void SecondNetworkBannerAds::Bind(ClassBinder<SecondNetworkBannerAds>& b) {
  b.Field("_androidAdUnitId", &SecondNetworkBannerAds::_androidAdUnitId)
      .Field("_iOSAdUnitId", &SecondNetworkBannerAds::_iOSAdUnitId)
      .Op("LoadBanner", &SecondNetworkBannerAds::LoadBanner)
      .Op("ShowBannerAd", &SecondNetworkBannerAds::ShowBannerAd)
      .Op("HideBannerAd", &SecondNetworkBannerAds::HideBannerAd);
}

void SecondNetworkBannerAds::Awake() { _adUnitId = _androidAdUnitId; }

void SecondNetworkBannerAds::LoadBanner() {
  SecondAdNetwork::LoadBanner(_adUnitId, {[] { Log::Info("Banner loaded"); },
                                          [](const std::string& message) { Log::Info("Banner Error: " + message); }});
  ShowBannerAd();
}

void SecondNetworkBannerAds::ShowBannerAd() { SecondAdNetwork::ShowBanner(_adUnitId, {[] {}, [] {}, [] {}}); }

void SecondNetworkBannerAds::HideBannerAd() { SecondAdNetwork::HideBanner(); }

}  // namespace wd
