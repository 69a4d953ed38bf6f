#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The second network's banner, for buttons of the scene data.
class SecondNetworkBannerAds : public Component {
 public:
  std::string _androidAdUnitId = "Banner_Android";
  std::string _iOSAdUnitId = "Banner_iOS";
  std::string _adUnitId;

  static void Bind(ClassBinder<SecondNetworkBannerAds>& b);
  void Awake() override;

  // Loads the banner and asks for it to be shown at once, without waiting for the load.
  void LoadBanner();
  void ShowBannerAd();
  void HideBannerAd();
};

}  // namespace wd
