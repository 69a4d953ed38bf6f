/*
 * Shows an interstitial and reports its progress to AdsManager. A finished load raises int_loaded;
 * a finished show runs the manager's callback and then loads the next ad. Without a manager the
 * flag and the callback are skipped, but the next load still starts.
 */
#include "ads/SecondNetworkInterstitialAds.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"

namespace wd {

void SecondNetworkInterstitialAds::ShowAd() {
  Log::Info("Showing Ad: " + _adUnitId);
  SecondAdNetwork::Show(_adUnitId, this);
}

void SecondNetworkInterstitialAds::OnAdLoaded(const std::string&) {
  if (AdsManager::instance) AdsManager::instance->int_loaded = true;
}

void SecondNetworkInterstitialAds::OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error,
                                                    const std::string& message) {
  Log::Info("Error loading Ad Unit: " + placement + " - " + ToString(error) + " - " + message);
}

// The completion value is not looked at, so the manager's callback runs however the show ended.
void SecondNetworkInterstitialAds::OnShowComplete(const std::string& placement, SecondAdCompletion) {
  Log::Info("Second network interstitial ad completed.");
  if (AdsManager::instance) AdsManager::instance->RunInterstitialCallback();
  SecondAdNetwork::Load(placement, this);
}

}  // namespace wd
