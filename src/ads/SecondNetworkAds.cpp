/*
 * Routes each request for an advert format to the adapter that serves it, and passes the adapters'
 * load reports back with their format attached.
 */
#include "ads/SecondNetworkAds.h"

#include <string>
#include <utility>

#include "ads/SecondNetworkInterstitialAds.h"
#include "ads/SecondNetworkRewardedAds.h"
#include "platform/core/Log.h"

namespace wd {

SecondNetworkAds::SecondNetworkAds(Ref<SecondNetworkInterstitialAds> interstitial,
                                   Ref<SecondNetworkRewardedAds> rewarded, std::function<void(AdFormat)> loaded)
    : interstitial_(std::move(interstitial)), rewarded_(std::move(rewarded)) {
  // An adapter has a single onLoaded slot, so this replaces a callback set earlier. Each lambda
  // holds its own copy of `loaded`.
  if (interstitial_) interstitial_->onLoaded = [loaded] { loaded(AdFormat::Interstitial); };
  if (rewarded_) rewarded_->onLoaded = [loaded] { loaded(AdFormat::Rewarded); };
}

bool SecondNetworkAds::Offers(AdFormat format) const { return format != AdFormat::AppOpen; }

// Null for the app-open format and for an empty reference; Load then does nothing and Ready
// answers false.
SecondNetworkFullScreenAds* SecondNetworkAds::Adapter(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial: return interstitial_.get();
    case AdFormat::Rewarded: return rewarded_.get();
    case AdFormat::AppOpen: return nullptr;
  }
  return nullptr;
}

void SecondNetworkAds::Load(AdFormat format) {
  if (SecondNetworkFullScreenAds* adapter = Adapter(format)) adapter->LoadAd();
}

bool SecondNetworkAds::Ready(AdFormat format) const {
  const SecondNetworkFullScreenAds* adapter = Adapter(format);
  return adapter && adapter->Ready();
}

void SecondNetworkAds::Show(AdFormat format, AdShowDone done) {
  SecondNetworkFullScreenAds* adapter = Adapter(format);
  if (!adapter) {
    // The asker still gets an outcome when there is no adapter, so it is not left waiting.
    if (done) done(AdShowOutcome::Unavailable);
    return;
  }
  Log::Info(std::string("Showing the second network's ") + FormatNoun(format) + " ad.");
  adapter->Show(std::move(done));
}

}  // namespace wd
