/*
 * Shows a rewarded video and hands the reward to AdsManager. A load of its own placement raises
 * rew_loaded; a completed show sets _isRewarded, runs the manager's callback and asks for the next
 * video. As a listener the adapter compares placements, since only its own may change the
 * manager's state.
 */
#include "ads/SecondNetworkRewardedAds.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"

namespace wd {

void SecondNetworkRewardedAds::ShowAd() { SecondAdNetwork::Show(_adUnitId, this); }

void SecondNetworkRewardedAds::OnAdLoaded(const std::string& placement) {
  Log::Info("Ad Loaded: " + placement);
  if (placement != _adUnitId) return;
  Log::Info("Rewarded Loading Ad Ready: " + _adUnitId);
  if (AdsManager::instance) AdsManager::instance->rew_loaded = true;
}

void SecondNetworkRewardedAds::OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error,
                                                const std::string& message) {
  Log::Info("Error loading Ad Unit " + placement + ": " + ToString(error) + " - " + message);
}

void SecondNetworkRewardedAds::OnShowComplete(const std::string& placement, SecondAdCompletion completion) {
  if (placement != _adUnitId || completion != SecondAdCompletion::Completed) return;
  Log::Info("Second network rewarded ad completed.");
  Log::Info("User get reward");
  if (AdsManager* ads = AdsManager::instance) {
    // The flag is set before the callback runs, so whatever the callback starts can already read
    // it.
    ads->_isRewarded = true;
    ads->RunRewardedCallback();
  }
  SecondAdNetwork::Load(_adUnitId, this);
}

}  // namespace wd
