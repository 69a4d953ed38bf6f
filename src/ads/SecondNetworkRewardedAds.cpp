#include "ads/SecondNetworkRewardedAds.h"

#include "platform/core/Log.h"

namespace wd {

void SecondNetworkRewardedAds::ShowAd() { SecondAdNetwork::Show(_adUnitId, this); }

void SecondNetworkRewardedAds::OnAdLoaded(const std::string& placement) {
  Log::Info("Ad Loaded: " + placement);
  if (placement != _adUnitId) return;
  Log::Info("Rewarded Loading Ad Ready: " + _adUnitId);
  MarkLoaded();
}

void SecondNetworkRewardedAds::OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error,
                                                const std::string& message) {
  Log::Info("Error loading Ad Unit " + placement + ": " + ToString(error) + " - " + message);
}

// A video closed before its end rewards nothing and is not loaded again here; the
// next request that finds no ready advert starts a new load.
void SecondNetworkRewardedAds::OnShowComplete(const std::string& placement, SecondAdCompletion completion) {
  if (placement != _adUnitId) return;
  if (completion != SecondAdCompletion::Completed) {
    Finish(AdShowOutcome::Closed);
    return;
  }
  Log::Info("Second network rewarded ad completed.");
  Log::Info("User get reward");
  Finish(AdShowOutcome::Rewarded);
  SecondAdNetwork::Load(_adUnitId, this);
}

}  // namespace wd
