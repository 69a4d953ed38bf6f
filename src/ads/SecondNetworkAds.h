#pragma once
#include <functional>

#include "ads/AdSource.h"
#include "platform/core/Object.h"

namespace wd {

class SecondNetworkFullScreenAds;
class SecondNetworkInterstitialAds;
class SecondNetworkRewardedAds;

// The second network's interstitial and rewarded adverts, through the scene's two
// adapter components; it has no app-open advert. `loaded` is told of every load
// report of a format's own placement.
class SecondNetworkAds : public AdSource {
 public:
  SecondNetworkAds(Ref<SecondNetworkInterstitialAds> interstitial, Ref<SecondNetworkRewardedAds> rewarded,
                   std::function<void(AdFormat)> loaded);

  const char* name() const override { return "second network"; }
  bool Offers(AdFormat format) const override;
  void Load(AdFormat format) override;
  bool Ready(AdFormat format) const override;
  void Show(AdFormat format, AdShowDone done) override;

 private:
  SecondNetworkFullScreenAds* Adapter(AdFormat format) const;

  Ref<SecondNetworkInterstitialAds> interstitial_;
  Ref<SecondNetworkRewardedAds> rewarded_;
};

}  // namespace wd
