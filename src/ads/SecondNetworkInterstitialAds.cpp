#include "ads/SecondNetworkInterstitialAds.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void SecondNetworkInterstitialAds::Bind(ClassBinder<SecondNetworkInterstitialAds>& b) {
  b.Field("_androidAdUnitId", &SecondNetworkInterstitialAds::_androidAdUnitId)
      .Field("_iOSAdUnitId", &SecondNetworkInterstitialAds::_iOSAdUnitId)
      .Op("LoadAd", &SecondNetworkInterstitialAds::LoadAd)
      .Op("ShowAd", &SecondNetworkInterstitialAds::ShowAd);
}

void SecondNetworkInterstitialAds::Awake() { _adUnitId = _androidAdUnitId; }

void SecondNetworkInterstitialAds::LoadAd() {
  Log::Info("Loading Ad: " + _adUnitId);
  SecondAdNetwork::Load(_adUnitId, this);
}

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

void SecondNetworkInterstitialAds::OnShowFailure(const std::string& placement, SecondAdShowError error,
                                                 const std::string& message) {
  Log::Info("Error showing Ad Unit " + placement + ": " + ToString(error) + " - " + message);
}

void SecondNetworkInterstitialAds::OnShowComplete(const std::string& placement, SecondAdCompletion) {
  Log::Info("Second network interstitial ad completed.");
  if (AdsManager::instance) AdsManager::instance->RunInterstitialCallback();
  SecondAdNetwork::Load(placement, this);
}

}  // namespace wd
