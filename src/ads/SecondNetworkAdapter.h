#pragma once
#include <functional>
#include <string>

#include "ads/AdSource.h"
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

  SecondNetworkAdapter(std::string android, std::string iOS)
      : _androidAdUnitId(std::move(android)), _iOSAdUnitId(std::move(iOS)) {}

  void Awake() override { _adUnitId = _androidAdUnitId; }

  template <class T>
  static void BindPlacements(ClassBinder<T>& b) {
    // The binder takes members of T itself.
    b.Field("_androidAdUnitId", static_cast<std::string T::*>(&T::_androidAdUnitId))
        .Field("_iOSAdUnitId", static_cast<std::string T::*>(&T::_iOSAdUnitId));
  }

 protected:
  std::string _adUnitId;  // the placement in use
};

// The interstitial and rewarded adapters: a full-screen placement that is loaded
// and shown with the adapter listening. A placement once shown is not ready again
// until the network reports it loaded, and every show asked for with `Show` hands
// its outcome back exactly once.
class SecondNetworkFullScreenAds : public SecondNetworkAdapter,
                                   public SecondAdLoadListener,
                                   public SecondAdShowListener {
 public:
  using SecondNetworkAdapter::SecondNetworkAdapter;

  // Logs "Loading Ad: " and the placement, and asks the network to load it.
  void LoadAd();
  virtual void ShowAd() = 0;
  bool Ready() const { return ready_; }
  void Show(AdShowDone done);
  // Told on every load report of the adapter's own placement.
  std::function<void()> onLoaded;

  void OnShowFailure(const std::string& placement, SecondAdShowError error, const std::string& message) override;
  void OnShowStart(const std::string&) override {}
  void OnShowClick(const std::string&) override {}

  template <class T>
  static void BindFullScreen(ClassBinder<T>& b) {
    BindPlacements(b);
    b.Op("LoadAd", static_cast<void (T::*)()>(&T::LoadAd)).Op("ShowAd", static_cast<void (T::*)()>(&T::ShowAd));
  }

 protected:
  void MarkLoaded();
  void Finish(AdShowOutcome outcome);

 private:
  bool ready_ = false;
  AdShowDone pending_;
};

}  // namespace wd
