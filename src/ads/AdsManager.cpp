#include "ads/AdsManager.h"

#include <utility>

#include "ads/AdSettingsDocument.h"
#include "ads/SecondNetworkInterstitialAds.h"
#include "ads/SecondNetworkRewardedAds.h"
#include "platform/ads/PushService.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Settings.h"
#include "platform/net/Network.h"
#include "platform/net/Web.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr std::size_t kSettingsMaxBytes = 64u << 10;
constexpr std::size_t kLoggedBodyPrefix = 160;
constexpr std::chrono::milliseconds kProbeTimeout{5'000};
constexpr int kDefaultInterstitialCount = 5;
constexpr int kDefaultRewardedCount = 2;

std::string Money(const char* subject, const AdValue& value) {
  return std::string(subject) + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".";
}

std::string FirstOf(const std::vector<std::string>& list) { return list.empty() ? "" : list.front(); }

// The format's ids numbered 1 to 3, empty ones left out; the test id when none is set.
std::vector<std::string> UnitIdList(std::initializer_list<const std::string*> ids, const std::vector<std::string>& test) {
  std::vector<std::string> list;
  for (const std::string* id : ids)
    if (!id->empty()) list.push_back(*id);
  if (list.empty() && !test.empty()) list.push_back(test.front());
  return list;
}

// The beginning of a document as it is logged: printable, cut between characters.
std::string LoggedBeginning(const std::string& body) {
  std::string shown = Log::Printable(body);
  if (shown.size() <= kLoggedBodyPrefix) return shown;
  std::size_t cut = kLoggedBodyPrefix;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80) --cut;
  return shown.substr(0, cut) + "...";
}

std::string SettingsServiceBase() { return Settings::GetString("adSettingsUrl"); }

}  // namespace

// What tells the three full-screen formats apart in their shared load and event code.
struct AdsManager::FormatRule {
  AdFormat format;
  const char* subject;  // "Interstitial ad": the start of every event line
  const char* loading;
  const char* failure;
  const char* indexMessage;
  const char* loaded;
  bool closeRunsInterstitialCallback;
  bool failedOpenResetsIndex;
  FullScreenAdPtr AdsManager::*slot;
  int AdsManager::*rotation;
  std::vector<std::string> AdsManager::*unitIds;
};

const AdsManager::FormatRule AdsManager::kInterstitial{
    AdFormat::Interstitial, "Interstitial ad", "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ", "Interstitial Index: ",
    "Interstitial ad loaded with response : ", true, true,
    &AdsManager::interstitialAd, &AdsManager::_InterstitialIndex, &AdsManager::_IntersitialAdUnitId};
const AdsManager::FormatRule AdsManager::kRewarded{
    AdFormat::Rewarded, "Rewarded ad", "Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
    "Rewarded Index: ", "Rewarded ad loaded with response : ", false, true,
    &AdsManager::rewardedAd, &AdsManager::_RewardedIndex, &AdsManager::_RewardedAdUnitId};
const AdsManager::FormatRule AdsManager::kAppOpen{
    AdFormat::AppOpen, "App open ad", "Loading the app open ad.", "app open ad failed to load an ad with error : ",
    "AppOpen Index: ", "App open ad loaded with response : ", false, false,
    &AdsManager::_appOpenAd, &AdsManager::_AppOpenIndex, &AdsManager::_AppOpenAdUnitId};

AdsManager* AdsManager::instance = nullptr;
bool AdsManager::_IsNetAvailable = true;

AdsManager::~AdsManager() = default;

void AdsManager::Bind(ClassBinder<AdsManager>& b) {
  b.Field("_Adsenabled", &AdsManager::_Adsenabled)
      .Field("_adsCount", &AdsManager::_adsCount)
      .Field("adLoaderPanel", &AdsManager::adLoaderPanel)
      .Field("_TestBannerAdId", &AdsManager::_TestBannerAdId)
      .Field("_TestAppOpenAdId", &AdsManager::_TestAppOpenAdId)
      .Field("_TestInterstialAdId", &AdsManager::_TestInterstialAdId)
      .Field("_TestRewardedAdId", &AdsManager::_TestRewardedAdId)
      .Field("TestAds_FirstNetwork", &AdsManager::TestAds_FirstNetwork)
      .Field("bannerPos", &AdsManager::bannerPos)
      .Field("_iOSGameId", &AdsManager::_iOSGameId)
      .Field("interstial", &AdsManager::interstial)
      .Field("rewarded", &AdsManager::rewarded)
      .Op("ShowBanner", &AdsManager::ShowBanner)
      .Op("HideBanner", &AdsManager::HideBanner)
      .Op("LoadAll", &AdsManager::LoadAll)
      .Op("ShowFirstNetworkInterstitial", &AdsManager::ShowFirstNetworkInterstitial)
      .Op("ShowFirstNetworkRewarded", &AdsManager::ShowFirstNetworkRewarded)
      .Op("ShowSecondNetworkInterstitial", &AdsManager::ShowSecondNetworkInterstitial)
      .Op("ShowSecondNetworkRewarded", &AdsManager::ShowSecondNetworkRewarded)
      .Op("DestroyBanner", &AdsManager::DestroyBanner);
}

void AdsManager::ResetStatics() {
  instance = nullptr;
  _IsNetAvailable = true;
}

void AdsManager::CountAdOccasion() {
  if (!instance) {
    Log::Error("AdsManager: no ad manager in this run; the ad occasion is not counted");
    return;
  }
  if (!instance->_Adsenabled) return;
  ++instance->_currentAdCount;
  instance->PlayInterstialOnAdCount();
}

void AdsManager::RequestRewarded(RewardedAction callback) {
  if (!instance || !instance->_Adsenabled) {
    Log::Info("Rewarded Video is not available...");
    return;
  }
  const Ref<AdsManager> self = instance;
  instance->ShowRewardedAd([self, callback = std::move(callback)] {
    if (callback) callback(self && self->_isRewarded);
  });
}

// ---- creation and scene start ----

void AdsManager::Awake() {
  if (instance && instance != this) {
    node().Destroy();
    return;
  }
  instance = this;
  node().MarkPersistent();
  apiUrl = SettingsServiceBase() + "/v1/adSettingId?applicationMasterId=" +
           Settings::GetString("applicationMasterId");
  StartSequence(GetTheDataFromAPI());
  App::SetTargetFrameRate(60);
  App::SetSleepTimeout(-1);
  Log::SetEnabled(true);
  StartSequence(InternetProbe([](bool available) { _IsNetAvailable = available; }));
  // The device id identifies the player's device: only test builds print it, for
  // registering the device with the networks.
  if (TestAds_FirstNetwork) Log::Info("device id = " + App::DeviceUniqueId());
  else Log::Info("device id = (withheld: test adverts are off)");
  const Ref<AdsManager> self = this;
  appStateSubscription_ = AppStateNotifier::Subscribe([self](AppVisibility state) {
    if (self) self->OnAppStateChanged(state);
  });
}

void AdsManager::Start() {
  if (!Network::Reachable()) return;
  FirstAdNetwork::SetAppPausedWhileAdShown(true);
  FirstAdNetwork::InitializeMediationPartner();
}

void AdsManager::OnDestroy() {
  if (appStateSubscription_) AppStateNotifier::Unsubscribe(appStateSubscription_);
  appStateSubscription_ = 0;
  if (instance == this) instance = nullptr;
}

// ---- internet ----

bool AdsManager::CheckInternetConnection() const { return Network::Reachable(); }

bool AdsManager::IsInternetAvailable() {
  StartSequence(InternetProbe([](bool available) { _IsNetAvailable = available; }));
  return _IsNetAvailable;
}

// Our own settings host over HTTPS with a short time-out: any answer means the
// internet is there.
Sequence AdsManager::InternetProbe(std::function<void(bool)> done) {
  WebFetch fetch;
  fetch.url = Settings::GetString("internetProbeUrl", SettingsServiceBase() + "/");
  fetch.limits.connectTimeout = kProbeTimeout;
  fetch.limits.totalTimeout = kProbeTimeout;
  fetch.limits.maxResponseBytes = kSettingsMaxBytes;
  WebRequestPtr request = Web::Fetch(fetch);
  co_await WaitForRequest(request);
  done(request->result() != WebResult::ConnectionError);
}

// ---- remote settings ----

Sequence AdsManager::GetTheDataFromAPI() {
  WebFetch fetch;
  fetch.url = apiUrl;
  fetch.limits.maxResponseBytes = kSettingsMaxBytes;
  Log::Info("Ad settings: requesting " + apiUrl);
  WebRequestPtr request = Web::Fetch(fetch);
  co_await WaitForRequest(request);
  if (request->result() == WebResult::ConnectionError) {
    Log::Error("Ad settings: no answer from the settings service: " + Log::Printable(request->error()));
  } else {
    const std::string& body = request->text();
    Log::Info(LoggedBeginning(body));
    ApplySettingsDocument(body);
  }
  StartNetworks();
}

bool AdsManager::ApplySettingsDocument(const std::string& body) {
  std::string why;
  std::optional<Root> document = ReadAdSettings(body, &why);
  if (!document) {
    Log::Error("Ad settings: the answer is not a usable settings document (" + Log::Printable(why) +
               "); going on as without a connection");
    return false;
  }
  myDeserializedClass = std::move(*document);
  const GetProfile& profile = myDeserializedClass.getProfile.front();
  BannerID1 = profile.firstNetwork.banner;
  AppOpenID1 = profile.firstNetwork.appOpen;
  InterstitialID1 = profile.firstNetwork.interstitial;
  RewardedID1 = profile.firstNetwork.rewarded;
  BannerID2 = profile.adxOne.banner;
  AppOpenID2 = profile.adxOne.appOpen;
  InterstitialID2 = profile.adxOne.interstitial;
  RewardedID2 = profile.adxOne.rewarded;
  BannerID3 = profile.adxTwo.banner;
  AppOpenID3 = profile.adxTwo.appOpen;
  InterstitialID3 = profile.adxTwo.interstitial;
  RewardedID3 = profile.adxTwo.rewarded;
  SecondNetworkAppID = profile.adxThree.appOpen;
  PushAppID = profile.otherInputFields[kPushAppIdField].value;

  if (TestAds_FirstNetwork) {
    Log::Info("Test ADs Are On....");
    _BannerAdUnitId = {FirstOf(_TestBannerAdId)};
    _AppOpenAdUnitId = {FirstOf(_TestAppOpenAdId)};
    _IntersitialAdUnitId = {FirstOf(_TestInterstialAdId)};
    _RewardedAdUnitId = {FirstOf(_TestRewardedAdId)};
  } else {
    _BannerAdUnitId = UnitIdList({&BannerID1, &BannerID2, &BannerID3}, _TestBannerAdId);
    _AppOpenAdUnitId = UnitIdList({&AppOpenID1, &AppOpenID2, &AppOpenID3}, _TestAppOpenAdId);
    _IntersitialAdUnitId = UnitIdList({&InterstitialID1, &InterstitialID2, &InterstitialID3}, _TestInterstialAdId);
    _RewardedAdUnitId = UnitIdList({&RewardedID1, &RewardedID2, &RewardedID3}, _TestRewardedAdId);
  }
  _androidGameId = SecondNetworkAppID;
  _PushAppID = PushAppID;
  Log::Info("Banner ID1: " + std::to_string(_BannerAdUnitId.size()));
  Log::Info("Interstitial ID: " + std::to_string(_IntersitialAdUnitId.size()));
  Log::Info("AppOpen ID: " + std::to_string(_AppOpenAdUnitId.size()));
  Log::Info("Rewarded ID: " + std::to_string(_RewardedAdUnitId.size()));
  Log::Info("Second network game id (Android): " + _androidGameId);
  if (_androidGameId.empty()) {
    _androidGameId = Settings::GetString("secondNetworkDefaultGameId");
    _testMode = true;
  }
  _gameId = _androidGameId;  // the desktop stands in for the Android build
  SecondAdNetwork::Initialize(_gameId, _testMode, this);
  if (std::optional<int> count = ReadCount(profile.adsCount.interstitial)) {
    _adsCount = *count;
  } else {
    Log::Info("Null");
    _adsCount = kDefaultInterstitialCount;
  }
  if (std::optional<int> count = ReadCount(profile.adsCount.rewarded)) {
    _timerAdCount = *count;
  } else {
    Log::Info("Null");
    _timerAdCount = kDefaultRewardedCount;
  }
  return true;
}

void AdsManager::StartNetworks() {
  if (!_PushAppID.empty()) PushService::Initialize(_PushAppID);
  Log::Info("Loading All Ads....");
  const Ref<AdsManager> self = this;
  FirstAdNetwork::Initialize([self] {
    if (!self) return;
    self->LoadBanner();
    self->LoadAppOpenAd();
    self->LoadRewardedAd();
    self->LoadInterstitialAd();
  });
}

void AdsManager::OnInitializationComplete() { Log::Info("Second ad network initialisation complete."); }

void AdsManager::OnInitializationFailed(SecondAdInitError error, const std::string& message) {
  Log::Error(std::string("Second ad network initialisation failed: ") + ToString(error) + " - " + message);
}

// ---- full-screen formats ----

FullScreenAdPtr& AdsManager::Slot(const FormatRule& rule) { return this->*rule.slot; }
int& AdsManager::Index(const FormatRule& rule) { return this->*rule.rotation; }
const std::vector<std::string>& AdsManager::UnitIds(const FormatRule& rule) const { return this->*rule.unitIds; }

void AdsManager::LoadInterstitialAd() { Load(kInterstitial); }
void AdsManager::LoadRewardedAd() { Load(kRewarded); }
void AdsManager::LoadAppOpenAd() { Load(kAppOpen); }

void AdsManager::Load(const FormatRule& rule) {
  if (FullScreenAdPtr& slot = Slot(rule)) {
    slot->Destroy();
    slot.reset();
  }
  Log::Info(rule.loading);
  const std::vector<std::string>& ids = UnitIds(rule);
  if (ids.empty()) return;
  int& index = Index(rule);
  if (index < 0 || index >= static_cast<int>(ids.size())) index = 0;
  const Ref<AdsManager> self = this;
  const FormatRule* format = &rule;
  FirstAdNetwork::Load(rule.format, ids[index], AdRequest{}, [self, format](FullScreenAdPtr ad, const AdError* error) {
    if (self) self->OnLoaded(*format, std::move(ad), error);
  });
}

void AdsManager::OnLoaded(const FormatRule& rule, FullScreenAdPtr ad, const AdError* error) {
  if (error) {
    Log::Error(rule.failure + error->message);
    int& index = Index(rule);
    ++index;
    if (index < static_cast<int>(UnitIds(rule).size())) {
      Log::Info(rule.indexMessage + std::to_string(index));
      Load(rule);
      return;
    }
    index = 0;
    if (&rule == &kInterstitial) {
      Log::Info("Loading the second network's interstitial ad instead.");
      if (interstial) interstial->LoadAd();
    } else if (&rule == &kRewarded) {
      Log::Info("Loading the second network's rewarded ad instead.");
      if (rewarded) rewarded->LoadAd();
    }
    return;
  }
  if (!ad) {
    if (&rule == &kInterstitial) Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
    return;
  }
  Log::Info(rule.loaded + ad->ResponseInfo());
  AttachHandlers(rule, *ad);
  Slot(rule) = std::move(ad);
  if (&rule == &kAppOpen) _expireTime = Clock::Now() + TIMEOUT;
}

void AdsManager::AttachHandlers(const FormatRule& rule, FullScreenAd& ad) {
  const Ref<AdsManager> self = this;
  const FormatRule* format = &rule;
  const std::string subject = rule.subject;
  ad.OnAdPaid = [subject](const AdValue& value) { Log::Info(Money(subject.c_str(), value)); };
  ad.OnAdImpressionRecorded = [subject] { Log::Info(subject + " recorded an impression."); };
  ad.OnAdClicked = [subject] { Log::Info(subject + " was clicked."); };
  ad.OnAdFullScreenContentOpened = [subject] { Log::Info(subject + " full screen content opened."); };
  ad.OnAdFullScreenContentClosed = [self, format, subject] {
    Log::Info(subject + " full screen content closed.");
    if (!self) return;
    self->Index(*format) = 0;
    if (format->closeRunsInterstitialCallback) self->RunInterstitialCallback();
    self->Load(*format);
  };
  ad.OnAdFullScreenContentFailed = [self, format, subject](const AdError& error) {
    Log::Error(subject + " failed to open full screen content with error : " + error.message);
    if (!self) return;
    if (format->failedOpenResetsIndex) self->Index(*format) = 0;
    self->Load(*format);
  };
}

void AdsManager::PlayInterstialOnAdCount() {
  if (_currentAdCount < _adsCount) return;
  _currentAdCount = 0;
  StartSequence(InterstitialOverlay());
}

void AdsManager::ShowFirstNetworkInterstitial() { StartSequence(InterstitialOverlay()); }

Sequence AdsManager::InterstitialOverlay() {
  SetOverlayShown(true);
  co_await WaitSeconds(kOverlaySeconds);
  SetOverlayShown(false);
  ShowInterstialAd(nullptr);
}

void AdsManager::SetOverlayShown(bool shown) {
  if (Node* panel = adLoaderPanel.get()) panel->SetActive(shown);
  else if (shown) Log::Error("AdsManager: no adLoaderPanel to show before the interstitial");
}

void AdsManager::ShowInterstialAd(Action callback) {
  _interstitialCallback = std::move(callback);
  if (interstitialAd && interstitialAd->CanShowAd()) {
    Log::Info("Showing interstitial ad.");
    interstitialAd->Show();
    return;
  }
  if (int_loaded) {
    Log::Info("Showing the second network's interstitial ad.");
    if (interstial) interstial->ShowAd();
    return;
  }
  Log::Error("Interstitial ad is not ready yet.");
  RunInterstitialCallback();
  LoadInterstitialAd();
}

void AdsManager::ShowRewardedAd(Action callback) {
  _rewardedCallback = nullptr;
  _isRewarded = false;
  _rewardedCallback = std::move(callback);
  if (rewardedAd && rewardedAd->CanShowAd()) {
    const Ref<AdsManager> self = this;
    rewardedAd->Show([self](const AdReward& reward) {
      if (!self) return;
      self->_isRewarded = true;
      self->RunRewardedCallback();
      Log::Info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " +
                std::to_string(static_cast<int>(reward.amount)) + ".");
    });
    return;
  }
  if (rew_loaded) {
    Log::Info("Showing the second network's rewarded ad.");
    if (rewarded) rewarded->ShowAd();
    return;
  }
  RunRewardedCallback();
  LoadRewardedAd();
}

void AdsManager::ShowFirstNetworkRewarded() {
  ShowRewardedAd([] { Log::Info("Reward granted Succesfully"); });
}

void AdsManager::ShowSecondNetworkInterstitial() {
  if (interstial) interstial->ShowAd();
}

void AdsManager::ShowSecondNetworkRewarded() {
  if (rewarded) rewarded->ShowAd();
}

void AdsManager::RunRewardedCallback() {
  if (Action callback = std::exchange(_rewardedCallback, nullptr)) callback();
}

void AdsManager::RunInterstitialCallback() {
  if (Action callback = std::exchange(_interstitialCallback, nullptr)) callback();
}

void AdsManager::LoadAll() {
  if (interstial) interstial->LoadAd();
  if (rewarded) rewarded->LoadAd();
  LoadBanner();
  LoadInterstitialAd();
  LoadRewardedAd();
  LoadAppOpenAd();
}

// ---- app-open ----

void AdsManager::ShowAppOpenAd() {
  if (!_appOpenAd) {
    Log::Info("appopen not set proper");
    return;
  }
  if (_appOpenAd->CanShowAd() && Clock::Now() < _expireTime) {
    Log::Info("Showing app open ad.");
    _appOpenAd->Show();
  }
}

void AdsManager::OnAppStateChanged(AppVisibility state) {
  Log::Info("App State changed to : " + std::string(AppStateName(state)));
  if (state != AppVisibility::Foreground) return;
  if (isFirstTime) {
    isFirstTime = false;
    return;
  }
  StartSequence(ShowAppOpenAfterForeground());
}

Sequence AdsManager::ShowAppOpenAfterForeground() {
  co_await WaitSeconds(kForegroundDelaySeconds);
  ShowAppOpenAd();
}

// ---- banner ----

void AdsManager::LoadBanner() {
  if (!_bannerView) CreateBannerView();
  Log::Info("Loading banner ad.");
  if (_bannerView) _bannerView->LoadAd(AdRequest{});
}

void AdsManager::CreateBannerView() {
  if (_BannerIndex < 0 || _BannerIndex >= static_cast<int>(_BannerAdUnitId.size())) _BannerIndex = 0;
  Log::Info("Creating banner view");
  DestroyBanner();
  if (_BannerIndex < static_cast<int>(_BannerAdUnitId.size()) && !_BannerAdUnitId[_BannerIndex].empty()) {
    _bannerView = std::make_unique<BannerView>(_BannerAdUnitId[_BannerIndex], bannerPos);
    AttachBannerHandlers(*_bannerView);
  }
  Log::Info("Banner View Created");
}

void AdsManager::AttachBannerHandlers(BannerView& banner) {
  const Ref<AdsManager> self = this;
  banner.OnBannerAdLoaded = [self] {
    if (!self || !self->_bannerView) return;
    Log::Info("Banner view loaded an ad with response : " + self->_bannerView->ResponseInfo());
    self->bannerVisible = true;
  };
  banner.OnBannerAdLoadFailed = [self](const AdError& error) {
    Log::Error("Banner view failed to load an ad with error : " + error.message);
    if (!self) return;
    ++self->_BannerIndex;
    if (self->_BannerIndex < static_cast<int>(self->_BannerAdUnitId.size())) {
      Log::Info("BannerIndex: " + std::to_string(self->_BannerIndex));
      self->DestroyBanner();
      self->LoadBanner();
      return;
    }
    self->_BannerIndex = 0;
    self->bannerVisible = false;
  };
  banner.OnAdPaid = [](const AdValue& value) { Log::Info(Money("Banner view", value)); };
  banner.OnAdImpressionRecorded = [] { Log::Info("Banner view recorded an impression."); };
  banner.OnAdClicked = [] { Log::Info("Banner view was clicked."); };
  banner.OnAdFullScreenContentOpened = [] { Log::Info("Banner view full screen content opened."); };
  banner.OnAdFullScreenContentClosed = [] { Log::Info("Banner view full screen content closed."); };
}

void AdsManager::DestroyBanner() {
  if (!_bannerView) return;
  Log::Info("Destroying banner view.");
  bannerVisible = false;
  _bannerView.reset();
}

void AdsManager::ShowBanner() {
  if (!_bannerView) return;
  Log::Info("Showing Banner View");
  bannerVisible = true;
  _bannerView->Show();
}

void AdsManager::HideBanner() {
  if (!_bannerView) return;
  bannerVisible = false;
  _bannerView->Hide();
}

}  // namespace wd
