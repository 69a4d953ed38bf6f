#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace wd {

class Node;
template <class C>
class ClassBinder;

// The one ad manager every scene reaches through `instance`. Its first copy becomes
// the instance and lives across scenes; a later copy destroys its own node.
// Everything runs on the main thread, network callbacks included.
class AdsManager : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr double kOverlaySeconds = 2;

  static AdsManager* instance;

  AdsManager() = default;
  // The networks are owned by the one instance; an ad manager is never copied.
  AdsManager(const AdsManager&) = delete;

  bool _Adsenabled = true;            // ads may be requested; no operation changes it
  bool _isRewarded = false;           // the current rewarded request has earned its reward
  int _currentAdCount = 0;            // ad occasions counted since the last interstitial
  int _adsCount = 0;                  // interstitial threshold: every N-th occasion
  Action _interstitialCallback;       // runs when the current interstitial request ends
  Action _rewardedCallback;           // runs when the current rewarded request ends rewarded, or at once without an ad
  bool int_loaded = false;            // the second network has loaded an interstitial once
  bool rew_loaded = false;            // the same for a rewarded ad
  Ref<Node> adLoaderPanel;            // full-screen overlay announcing an interstitial

  static void Bind(ClassBinder<AdsManager>& b);
  static void ResetStatics();

  // The ad count step of every ad occasion: when ads are enabled, counts the
  // occasion and calls PlayInterstialOnAdCount().
  static void CountAdOccasion();
  // The rewarded request of every rewarded unlock: ShowRewardedAd when ads are
  // enabled, else logs "Rewarded Video is not available..." and does nothing. The
  // callback runs when the request ends and is told whether the reward was earned
  // (`_isRewarded`); it unlocks only when it was.
  using RewardedAction = std::function<void(bool rewarded)>;
  static void RequestRewarded(RewardedAction callback);

  // Shows a rewarded ad. The callback runs at most once: when the player earns the
  // reward (`_isRewarded` true), or at once when no network has an ad ready
  // (`_isRewarded` false). It never runs when the ad is closed without the reward.
  void ShowRewardedAd(Action callback);
  // When `_currentAdCount` has reached `_adsCount`: resets the count, shows
  // `adLoaderPanel` for 2 s and then tries an interstitial.
  void PlayInterstialOnAdCount();
  // Shows an interstitial; without one ready logs "Interstitial ad is not ready yet.",
  // runs the callback at once and requests a new one.
  void ShowInterstialAd(Action callback);
  // Shows a loaded app-open ad; logs "appopen not set proper" when none is loaded.
  // Called by the splash and on returning to the foreground.
  void ShowAppOpenAd();
  // Asks the preferred network for a banner, which shows itself when it arrives.
  void LoadBanner();
  // Whether the device reports any network connection; immediate, sends nothing.
  bool CheckInternetConnection() const;
  // Fetches the remote ad settings and starts the networks; the caller starts it on
  // a component of its choice.
  Sequence GetTheDataFromAPI();

  // Networks in order of preference: the first with an ad ready shows it.
  void AddNetwork(std::unique_ptr<AdNetwork> network);

  void Awake() override;
  // Back in the foreground: the app-open ad, when one is loaded.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  Sequence InterstitialOverlay();
  void SetOverlayShown(bool shown);
  // The index of the first network for which `ready` holds, or -1.
  int FirstReady(bool (AdNetwork::*ready)() const) const;
  void EarnReward(int request);
  void RunRewardedCallback();
  void RunInterstitialCallback();

  std::vector<std::unique_ptr<AdNetwork>> networks_;
  int rewardedRequest_ = 0;  // tells a late reward of an earlier request from the current one
};

}  // namespace wd
