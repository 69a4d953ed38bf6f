/*
 * Shows the interstitial and turns the network's reports into the base class's ready flag and
 * outcome, loading the next advert after each completed show.
 */
#include "ads/SecondNetworkInterstitialAds.h"

#include "platform/core/Log.h"

namespace wd {

void SecondNetworkInterstitialAds::ShowAd() {
  Log::Info("Showing Ad: " + _adUnitId);
  SecondAdNetwork::Show(_adUnitId, this);
}

void SecondNetworkInterstitialAds::OnAdLoaded(const std::string&) { MarkLoaded(); }

void SecondNetworkInterstitialAds::OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error,
                                                    const std::string& message) {
  Log::Info("Error loading Ad Unit: " + placement + " - " + ToString(error) + " - " + message);
}

void SecondNetworkInterstitialAds::OnShowComplete(const std::string& placement, SecondAdCompletion) {
  Log::Info("Second network interstitial ad completed.");
  // The completion value is ignored, so every completed show ends as Closed. The outcome goes out
  // before the next load is requested.
  Finish(AdShowOutcome::Closed);
  SecondAdNetwork::Load(placement, this);
}

}  // namespace wd
