#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ads/AdSettingsDocument.h"
#include "ads/AdSource.h"
#include "ads/FirstNetworkSlots.h"
#include "platform/ads/FirstAdNetwork.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/SceneSingleton.h"

namespace wd {

class FirstNetworkAds;
class Node;
class SecondNetworkAds;
class SecondNetworkInterstitialAds;
class SecondNetworkRewardedAds;
template <class C>
class ClassBinder;

inline auto EnumNames(AdPosition) {
  static constexpr const char* names[] = {"top", "bottom"};
  return std::span<const char* const>(names);
}

// The one ad manager every scene reaches through `instance`. Its first copy becomes
// the instance and lives across scenes; a later copy destroys its own node. It owns
// the first network's banner, interstitial, rewarded and app-open adverts (each
// rotating over its unit-id list), falls back to the second network's adapters when
// the first has no interstitial or rewarded advert, and fetches its unit ids from
// the remote ad settings. The full-screen formats go through the networks' ad
// sources, tried in order of preference (`sources_`): each show hands its outcome
// back here, and the manager alone keeps the flags and runs the callbacks.
// Everything runs on the main thread, network callbacks included.
class AdsManager : public Component, public SecondAdInitListener, private FirstNetworkSlots {
 public:
  using Action = std::function<void()>;
  static constexpr double kOverlaySeconds = 2;
  static constexpr double kForegroundDelaySeconds = 0.2;

  static inline SceneSingleton<AdsManager> instance;

  AdsManager();
  AdsManager(const AdsManager&) = delete;
  ~AdsManager() override;

  bool _Adsenabled = true;            // ads may be requested; no operation changes it
  bool _isRewarded = false;           // the current rewarded request has earned its reward
  int _currentAdCount = 0;            // ad occasions counted since the last interstitial
  int _adsCount = 0;                  // interstitial threshold: every N-th occasion
  Action _interstitialCallback;       // runs when the current interstitial request ends
  Action _rewardedCallback;           // runs when the current rewarded request ends rewarded, or at once without an ad
  bool int_loaded = false;            // the second network has loaded an interstitial once (never cleared)
  bool rew_loaded = false;            // the same for a rewarded ad; a shown one is not ready until reloaded
  Ref<Node> adLoaderPanel;            // full-screen overlay announcing an interstitial

  // The first network's published test unit ids; only entry 0 is used.
  std::vector<std::string> _TestBannerAdId, _TestAppOpenAdId, _TestInterstialAdId, _TestRewardedAdId;
  bool TestAds_FirstNetwork = false;
  AdPosition bannerPos = AdPosition::Bottom;
  std::string _iOSGameId;
  Ref<SecondNetworkInterstitialAds> interstial;
  Ref<SecondNetworkRewardedAds> rewarded;
  static constexpr std::chrono::hours TIMEOUT{4};

  static void Bind(ClassBinder<AdsManager>& b);
  static void ResetStatics();
  // The settings document's rewarded count; nothing acts on it.
  int timerAdCount() const { return _timerAdCount; }
  // Reads one format's unit ids (`&AdUnitIds::banner`, `appOpen`, `interstitial` or
  // `rewarded`) from a profile of the settings document into the format's list, as
  // the downloaded document does for every format; the tests and the script runner
  // name the simulated network's units through it.
  void ReadUnitIds(std::string AdUnitIds::*format, const GetProfile& profile);
  // The format's unit ids in order of preference (none for `native`).
  const std::vector<std::string>& unitIds(std::string AdUnitIds::*format) const;
  // Whether the first network holds an advert of `format` ready to show.
  bool FirstNetworkReady(AdFormat format) const;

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
  // reward (`_isRewarded` true), or at once when no network has an ad ready or the
  // network cannot show it (`_isRewarded` false, and a first-network load starts).
  // It never runs when the ad is closed without the reward.
  void ShowRewardedAd(Action callback);
  // When `_currentAdCount` has reached `_adsCount`: resets the count, shows
  // `adLoaderPanel` for 2 s and then tries an interstitial.
  void PlayInterstialOnAdCount();
  // Shows an interstitial; the callback runs when it closes, or at once when none is
  // ready (logging "Interstitial ad is not ready yet." and loading one).
  void ShowInterstialAd(Action callback);
  // Shows the loaded app-open ad while it is less than 4 hours old.
  void ShowAppOpenAd();
  // Requests a banner at `bannerPos`, which shows itself when an advert arrives.
  void LoadBanner();
  void DestroyBanner();
  // Whether the device reports any network connection; immediate, sends nothing.
  bool CheckInternetConnection() const;
  // Starts an internet probe and returns the result of the last one that finished.
  bool IsInternetAvailable();
  // Fetches the remote ad settings and starts the networks; the caller starts it on
  // a component of its choice.
  Sequence GetTheDataFromAPI();

  void LoadInterstitialAd();
  void LoadRewardedAd();
  void LoadAppOpenAd();

  // For buttons of the scene data.
  void ShowBanner();
  void HideBanner();
  void LoadAll();
  void ShowFirstNetworkInterstitial();
  void ShowFirstNetworkRewarded();
  void ShowSecondNetworkInterstitial();
  void ShowSecondNetworkRewarded();

  void OnAppStateChanged(AppVisibility state);
  // Run the stored callback once (it is taken out first: it may start the next request).
  void RunRewardedCallback();
  void RunInterstitialCallback();

  // The second network's initialisation.
  void OnInitializationComplete() override;
  void OnInitializationFailed(SecondAdInitError error, const std::string& message) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Where the first network's adapter keeps its adverts, rotations and expiry.
  Slot SlotOf(AdFormat format) override;
  void CreateSources();
  template <class Source>
  Source* AddSource(std::unique_ptr<Source> source) {
    Source* added = source.get();
    sources_.push_back(std::move(source));
    return added;
  }
  AdSource* FirstReady(AdFormat format) const;
  void LoadInstead(const AdSource& exhausted, AdFormat format);
  void NoteSecondNetworkLoaded(AdFormat format);
  void InterstitialEnded(AdShowOutcome outcome);
  void RewardedEnded(AdShowOutcome outcome);
  void CreateBannerView();
  void AttachBannerHandlers(BannerView& banner);
  Sequence InterstitialOverlay();
  Sequence ShowAppOpenAfterForeground();
  Sequence InternetProbe(std::function<void(bool)> done);
  void SetOverlayShown(bool shown);
  struct FormatIds;
  static const FormatIds kFormatIds[];
  static const FormatIds* FormatIdsOf(std::string AdUnitIds::*format);
  void ReadFormatIds(const FormatIds& format, const GetProfile& profile);
  bool ApplySettingsDocument(const std::string& body);
  void StartNetworks();

  std::uint64_t appStateSubscription_ = 0;
  // The networks in order of preference, and the two the manager's own operations name.
  std::vector<std::unique_ptr<AdSource>> sources_;
  FirstNetworkAds* firstNetwork_ = nullptr;
  SecondNetworkAds* secondNetwork_ = nullptr;

  std::unique_ptr<BannerView> _bannerView;
  FullScreenAdPtr _appOpenAd;
  FullScreenAdPtr interstitialAd;
  FullScreenAdPtr rewardedAd;
  std::vector<std::string> _BannerAdUnitId, _AppOpenAdUnitId, _IntersitialAdUnitId, _RewardedAdUnitId;
  int _BannerIndex = 0, _AppOpenIndex = 0, _InterstitialIndex = 0, _RewardedIndex = 0;
  bool bannerVisible = false;
  std::string _androidGameId;
  bool _testMode = false;
  std::string _gameId;
  std::string _PushAppID;
  static bool _IsNetAvailable;
  std::string apiUrl;
  Root myDeserializedClass;
  int _timerAdCount = 0;
  std::string BannerID1, BannerID2, BannerID3, AppOpenID1, AppOpenID2, AppOpenID3;
  std::string InterstitialID1, InterstitialID2, InterstitialID3, RewardedID1, RewardedID2, RewardedID3;
  std::string SecondNetworkAppID, PushAppID;
  Clock::TimePoint _expireTime;
  bool isFirstTime = true;
};

}  // namespace wd
