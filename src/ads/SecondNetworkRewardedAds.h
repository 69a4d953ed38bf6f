#pragma once
#include <string>

#include "ads/SecondNetworkAdapter.h"

namespace wd {

// The second network's rewarded video, which the ad manager turns to when the first
// network has none. Only a video of its own placement watched to the end rewards.
class SecondNetworkRewardedAds : public SecondNetworkFullScreenAds {
 public:
  SecondNetworkRewardedAds() : SecondNetworkFullScreenAds("Rewarded_Android", "Rewarded_iOS") {}

  static void Bind(ClassBinder<SecondNetworkRewardedAds>& b) { BindFullScreen(b); }

  void ShowAd() override;

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error, const std::string& message) override;
  void OnShowComplete(const std::string& placement, SecondAdCompletion completion) override;
};

}  // namespace wd
