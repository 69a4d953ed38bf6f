#pragma once

#include "ads/SecondNetworkAdapter.h"

namespace wd {

// The second network's banner, for buttons of the scene data.
class SecondNetworkBannerAds : public SecondNetworkAdapter {
 public:
  SecondNetworkBannerAds() : SecondNetworkAdapter("Banner_Android", "Banner_iOS") {}

  static void Bind(ClassBinder<SecondNetworkBannerAds>& b);

  // Loads the banner and asks for it to be shown at once, without waiting for the load.
  void LoadBanner();
  void ShowBannerAd();
  void HideBannerAd();
};

}  // namespace wd
