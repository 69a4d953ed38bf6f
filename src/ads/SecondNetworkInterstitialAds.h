#pragma once
#include <string>

#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The second network's interstitial, which the ad manager turns to when the first
// network has none: it loads and shows its placement and reports into the ad manager.
class SecondNetworkInterstitialAds : public Component, public SecondAdLoadListener, public SecondAdShowListener {
 public:
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOSAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;

  static void Bind(ClassBinder<SecondNetworkInterstitialAds>& b);
  void Awake() override;

  void LoadAd();
  void ShowAd();

  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, SecondAdLoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& placement, SecondAdShowError error, const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string& placement, SecondAdCompletion completion) override;
};

}  // namespace wd
