#pragma once
#include <string>

#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// What the second network's three adapters share: the placement names for the two
// mobile platforms and the one in use (the Android one, taken when created).
class SecondNetworkAdapter : public Component {
 public:
  std::string _androidAdUnitId;
  std::string _iOSAdUnitId;
  std::string _adUnitId;

  SecondNetworkAdapter(std::string android, std::string iOS)
      : _androidAdUnitId(std::move(android)), _iOSAdUnitId(std::move(iOS)) {}

  void Awake() override { _adUnitId = _androidAdUnitId; }

  template <class T>
  static void BindPlacements(ClassBinder<T>& b) {
    // The binder takes members of T itself.
    b.Field("_androidAdUnitId", static_cast<std::string T::*>(&T::_androidAdUnitId))
        .Field("_iOSAdUnitId", static_cast<std::string T::*>(&T::_iOSAdUnitId));
  }
};

// The interstitial and rewarded adapters: a full-screen placement that is loaded
// and shown with the adapter listening.
class SecondNetworkFullScreenAds : public SecondNetworkAdapter,
                                   public SecondAdLoadListener,
                                   public SecondAdShowListener {
 public:
  using SecondNetworkAdapter::SecondNetworkAdapter;

  // Logs "Loading Ad: " and the placement, and asks the network to load it.
  void LoadAd();

  void OnShowFailure(const std::string& placement, SecondAdShowError error, const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}

  template <class T>
  static void BindFullScreen(ClassBinder<T>& b) {
    BindPlacements(b);
    b.Op("LoadAd", static_cast<void (T::*)()>(&T::LoadAd)).Op("ShowAd", &T::ShowAd);
  }
};

}  // namespace wd
