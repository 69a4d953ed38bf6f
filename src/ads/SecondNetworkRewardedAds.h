#pragma once
#include <string>

#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The second network's rewarded video, which the ad manager turns to when the first
// network has none. Only a video of its own placement watched to the end rewards.
class SecondNetworkRewardedAds : public Component, public SecondAdLoadListener, public SecondAdShowListener {
 public:
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOSAdUnitId = "Rewarded_iOS";
  std::string _adUnitId;

  static void Bind(ClassBinder<SecondNetworkRewardedAds>& b);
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
