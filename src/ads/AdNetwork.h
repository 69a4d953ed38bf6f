#pragma once
#include <functional>

namespace wd {

// One advertising network as the ad manager sees it. Every call and callback runs
// on the main thread. Networks are plugged into the ad manager in order of
// preference (AdsManager::AddNetwork); with none plugged in, rewarded requests
// complete at once unrewarded and interstitial requests run their callback at once.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual bool RewardedReady() const = 0;
  // Shows the loaded rewarded ad. `earned` runs if the player earns the reward;
  // `closed` runs when the ad goes away (after `earned`, or without it).
  virtual void ShowRewarded(std::function<void()> earned, std::function<void()> closed) = 0;
  virtual void RequestRewarded() = 0;

  virtual bool InterstitialReady() const = 0;
  // Shows the loaded interstitial; `closed` runs when it goes away.
  virtual void ShowInterstitial(std::function<void()> closed) = 0;
  virtual void RequestInterstitial() = 0;

  // An app-open ad is loaded and may be shown now.
  virtual bool AppOpenReady() const = 0;
  virtual void ShowAppOpen() = 0;

  // Requests a banner, which the network shows itself when one arrives.
  virtual void RequestBanner() = 0;
};

}  // namespace wd
