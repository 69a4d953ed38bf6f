#pragma once
#include <string>

#include "ads/SecondNetworkAdapter.h"

namespace wd {

// The second network's interstitial, which the ad manager turns to when the first
// network has none.
class SecondNetworkInterstitialAds : public SecondNetworkFullScreenAds {
 public:
  SecondNetworkInterstitialAds() : SecondNetworkFullScreenAds("Interstitial_Android", "Interstitial_iOS") {}

  static void Bind(ClassBinder<SecondNetworkInterstitialAds>& b) { BindFullScreen(b); }

  void ShowAd() override;

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error, const std::string& message) override;
  void OnShowComplete(const std::string& placement, SecondAdCompletion completion) override;
};

}  // namespace wd
