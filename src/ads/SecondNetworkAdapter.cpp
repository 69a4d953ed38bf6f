/*
 * Holds the ready flag and the one pending callback of a full-screen advert between Show and the
 * Finish that answers it.
 */
#include "ads/SecondNetworkAdapter.h"

#include <utility>

#include "platform/core/Log.h"

namespace wd {

void SecondNetworkFullScreenAds::LoadAd() {
  Log::Info("Loading Ad: " + _adUnitId);
  SecondAdNetwork::Load(_adUnitId, this);
}

void SecondNetworkFullScreenAds::Show(AdShowDone done) {
  ready_ = false;
  pending_ = RunOnce(std::move(done));
  ShowAd();
}

void SecondNetworkFullScreenAds::MarkLoaded() {
  ready_ = true;
  if (onLoaded) onLoaded();
}

void SecondNetworkFullScreenAds::Finish(AdShowOutcome outcome) {
  // The exchange empties pending_ before the callback runs, so a second Finish finds nothing and a
  // callback may call Show again.
  if (AdShowDone done = std::exchange(pending_, nullptr)) done(outcome);
}

void SecondNetworkFullScreenAds::OnShowFailure(const std::string& placement, SecondAdShowError error,
                                               const std::string& message) {
  Log::Info("Error showing Ad Unit " + placement + ": " + ToString(error) + " - " + message);
  Finish(AdShowOutcome::Unavailable);
}

}  // namespace wd
