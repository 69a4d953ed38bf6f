/*
 * Loads a full-screen placement with the adapter itself as listener and logs failed shows. Awake
 * sets _adUnitId, so it has to run before LoadAd.
 */
#include "ads/SecondNetworkAdapter.h"

#include "platform/core/Log.h"

namespace wd {

void SecondNetworkFullScreenAds::LoadAd() {
  Log::Info("Loading Ad: " + _adUnitId);
  SecondAdNetwork::Load(_adUnitId, this);
}

void SecondNetworkFullScreenAds::OnShowFailure(const std::string& placement, SecondAdShowError error,
                                               const std::string& message) {
  Log::Info("Error showing Ad Unit " + placement + ": " + ToString(error) + " - " + message);
}

}  // namespace wd
