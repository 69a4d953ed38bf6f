/*
 * Runs the adverts of the game from one persistent manager: it fetches the remote settings, turns
 * them into a list of unit ids for each format, and then starts the networks. Full-screen requests
 * walk the list of sources in order of preference and show the first ready advert, while a banner
 * is kept here as a view of its own. Each source hands back an outcome, which releases the one
 * stored callback of its format. Awake has to run first, since it creates the sources that the
 * load calls use without a check. Callbacks hold a Ref to the manager and test it, as they may run
 * after it is gone.
 */
#include "ads/AdsManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/AdSettingsDocument.h"
#include "ads/FirstNetworkAds.h"
#include "ads/SecondNetworkAds.h"
#include "ads/SecondNetworkInterstitialAds.h"
#include "ads/SecondNetworkRewardedAds.h"
#include "platform/core/AppStatic.h"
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

// 64 << 10 is 65,536 bytes, the cap on both the settings answer and the answer to the internet
// probe.
constexpr std::size_t kSettingsMaxBytes = 64u << 10;
constexpr std::size_t kLoggedBodyPrefix = 160;
constexpr std::chrono::milliseconds kProbeTimeout{5'000};
constexpr int kDefaultInterstitialCount = 5;
constexpr int kDefaultRewardedCount = 2;

// The beginning of a document as it is logged: printable, cut between characters.
std::string LoggedBeginning(const std::string& body) {
  std::string shown = Log::Printable(body);
  if (shown.size() <= kLoggedBodyPrefix) return shown;
  // A UTF-8 continuation byte has the form 10xxxxxx, so the cut moves back until it stands on the
  // first byte of a character. If a three-byte character fills bytes 159 to 161, the cut goes from
  // 160 to 159 and the whole character is left out.
  std::size_t cut = kLoggedBodyPrefix;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xc0) == 0x80) --cut;
  return shown.substr(0, cut) + "...";
}

std::string SettingsServiceBase() { return Settings::GetString("adSettingsUrl"); }

}  // namespace

// Starts as true, so the game counts as online until a first probe has ended.
bool AdsManager::_IsNetAvailable = true;

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// Members are bound under string names that stand apart from the C++ names: renaming a member does
// not change its string, and changing a string changes the name it is bound by.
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

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&AdsManager::ResetStatics);

void AdsManager::ResetStatics() {
  instance.Reset();
  _IsNetAvailable = true;
}

// Counts one occasion and may start an interstitial at once. Occasions met while adverts are
// disabled are not counted, so they do not bring the next advert closer.
void AdsManager::CountAdOccasion() {
  if (!instance) {
    Log::Error("AdsManager: no ad manager in this run; the ad occasion is not counted");
    return;
  }
  if (!instance->_Adsenabled) return;
  ++instance->_currentAdCount;
  instance->PlayInterstialOnAdCount();
}

// The callback receives whether the reward was earned. With no manager or with adverts disabled
// the method returns without running it; with a manager but no ready video it runs at once with
// false.
void AdsManager::RequestRewarded(RewardedAction callback) {
  if (!instance || !instance->_Adsenabled) {
    Log::Info("Rewarded Video is not available...");
    return;
  }
  const Ref<AdsManager> self = instance.get();
  instance->ShowRewardedAd([self, callback = std::move(callback)] {
    // The flag is read when the callback runs, not when the request is made, so RewardedEnded has
    // to set it first. A manager that has gone by then counts as no reward.
    if (callback) callback(self && self->_isRewarded);
  });
}

// ---- creation and scene start ----

void AdsManager::Awake() {
  // A manager that does not get the instance stops here, without sources, settings request or
  // app-state subscription.
  if (!instance.Claim(*this)) return;
  node().MarkPersistent();
  // The sources must exist before the settings request starts, because that sequence ends in
  // StartNetworks, whose loads go through firstNetwork_. The address is also set first, as the
  // request reads apiUrl.
  CreateSources();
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

// The order of the two AddSource calls is the order of preference: FirstReady takes the earlier
// network when both are ready, and LoadInstead hands a format only to a later one. The first
// network reports a format whose ids are used up, the second reports what it has loaded.
void AdsManager::CreateSources() {
  const Ref<AdsManager> self = this;
  sources_.clear();
  // The networks in order of preference; a network is its adapter and one line here.
  FirstNetworkSlots& slots = *this;
  firstNetwork_ = AddSource(std::make_unique<FirstNetworkAds>(slots, [self](AdFormat format) {
    if (self) self->LoadInstead(*self->firstNetwork_, format);
  }));
  secondNetwork_ = AddSource(std::make_unique<SecondNetworkAds>(interstial, rewarded, [self](AdFormat format) {
    if (self) self->NoteSecondNetworkLoaded(format);
  }));
}

void AdsManager::Start() {
  if (!Network::Reachable()) return;
  FirstAdNetwork::SetAppPausedWhileAdShown(true);
  FirstAdNetwork::InitializeMediationPartner();
}

void AdsManager::OnDestroy() {
  // Zero stands for no subscription; setting it afterwards keeps a repeated call from
  // unsubscribing the same one again.
  if (appStateSubscription_) AppStateNotifier::Unsubscribe(appStateSubscription_);
  appStateSubscription_ = 0;
  instance.Release(*this);
}

// ---- internet ----

bool AdsManager::CheckInternetConnection() const { return Network::Reachable(); }

// Starts a new probe but does not wait for its answer: the value returned is normally the result
// of an earlier probe, or the initial true. The new result serves later calls.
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
  // Only a failed connection counts as offline. An error page from the host is still an answer,
  // and so yields true.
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
  // Reached after a failure too. The unit id lists are then left as they were, since the test ids
  // are filled in only while a document is applied; with an empty banner list, for example, no
  // banner view is made.
  StartNetworks();
}

// Where one format's unit ids go: the document's key in each of the three
// first-network records (in order of preference), the fields numbered 1 to 3 that
// keep them, and the format's list and test ids.
struct AdsManager::FormatIds {
  std::string AdUnitIds::*key;
  std::array<std::string AdsManager::*, 3> numbered;
  std::vector<std::string> AdsManager::*list;
  std::vector<std::string> AdsManager::*test;
};

// One row for each format the manager shows. ApplySettingsDocument goes through the whole table,
// so a row is enough for a format's ids to be read.
const AdsManager::FormatIds AdsManager::kFormatIds[] = {
    {&AdUnitIds::banner, {&AdsManager::BannerID1, &AdsManager::BannerID2, &AdsManager::BannerID3},
     &AdsManager::_BannerAdUnitId, &AdsManager::_TestBannerAdId},
    {&AdUnitIds::appOpen, {&AdsManager::AppOpenID1, &AdsManager::AppOpenID2, &AdsManager::AppOpenID3},
     &AdsManager::_AppOpenAdUnitId, &AdsManager::_TestAppOpenAdId},
    {&AdUnitIds::interstitial,
     {&AdsManager::InterstitialID1, &AdsManager::InterstitialID2, &AdsManager::InterstitialID3},
     &AdsManager::_IntersitialAdUnitId, &AdsManager::_TestInterstialAdId},
    {&AdUnitIds::rewarded, {&AdsManager::RewardedID1, &AdsManager::RewardedID2, &AdsManager::RewardedID3},
     &AdsManager::_RewardedAdUnitId, &AdsManager::_TestRewardedAdId},
};

// The row of a document key; null for `native`, which the game shows nowhere.
const AdsManager::FormatIds* AdsManager::FormatIdsOf(std::string AdUnitIds::*format) {
  for (const FormatIds& ids : kFormatIds)
    if (ids.key == format) return &ids;
  return nullptr;
}

void AdsManager::ReadUnitIds(std::string AdUnitIds::*format, const GetProfile& profile) {
  if (const FormatIds* ids = FormatIdsOf(format)) ReadFormatIds(*ids, profile);
}

const std::vector<std::string>& AdsManager::unitIds(std::string AdUnitIds::*format) const {
  // Static, because the method returns a reference that has to outlive the call.
  static const std::vector<std::string> kNone;
  const FormatIds* ids = FormatIdsOf(format);
  return ids ? this->*ids->list : kNone;
}

// Keeps the format's three ids of the profile and builds its list: with test adverts
// the first test id alone, else the ids in order with empty ones left out, and the
// first test id when none is set.
void AdsManager::ReadFormatIds(const FormatIds& format, const GetProfile& profile) {
  // These stand in the same order as the numbered fields, and there must be as many of them, since
  // the loop below uses one index for both.
  const AdUnitIds* records[] = {&profile.firstNetwork, &profile.adxOne, &profile.adxTwo};
  std::vector<std::string>& list = this->*format.list;
  const std::vector<std::string>& test = this->*format.test;
  list.clear();
  for (std::size_t i = 0; i < format.numbered.size(); ++i) {
    std::string& id = this->*format.numbered[i];
    // The numbered field keeps the id even when it is empty; only the list skips it. With test
    // adverts off, the ids "a", "" and "c" give the list {"a", "c"}, so a position in the list
    // need not match the number of a field.
    id = records[i]->*format.key;
    if (!TestAds_FirstNetwork && !id.empty()) list.push_back(id);
  }
  // With test adverts on the list has exactly one entry, which is an empty string when no test id
  // is set. Users of the list therefore check the entry as well as the size, as CreateBannerView
  // does.
  if (TestAds_FirstNetwork) list = {test.empty() ? std::string() : test.front()};
  else if (list.empty() && !test.empty()) list.push_back(test.front());
}

// Returns false before any field is changed, so an unusable document leaves earlier ids and counts
// in place.
bool AdsManager::ApplySettingsDocument(const std::string& body) {
  std::string why;
  std::optional<Root> document = ReadAdSettings(body, &why);
  if (!document) {
    Log::Error("Ad settings: the answer is not a usable settings document (" + Log::Printable(why) +
               "); going on as without a connection");
    return false;
  }
  myDeserializedClass = std::move(*document);
  // Taking the front and the fifth other input field (index 4) needs no check here, because
  // ReadAdSettings turns down a document with no profile or with fewer than five such fields.
  const GetProfile& profile = myDeserializedClass.getProfile.front();
  for (const FormatIds& format : kFormatIds) ReadFormatIds(format, profile);
  // The second network's id travels in the app-open field of the third adx record, which is why
  // ReadFormatIds uses only the first two of those records.
  SecondNetworkAppID = profile.adxThree.appOpen;
  PushAppID = profile.otherInputFields[kPushAppIdField].value;
  if (TestAds_FirstNetwork) Log::Info("Test ADs Are On....");
  _androidGameId = SecondNetworkAppID;
  _PushAppID = PushAppID;
  Log::Info("Banner ID1: " + std::to_string(_BannerAdUnitId.size()));
  Log::Info("Interstitial ID: " + std::to_string(_IntersitialAdUnitId.size()));
  Log::Info("AppOpen ID: " + std::to_string(_AppOpenAdUnitId.size()));
  Log::Info("Rewarded ID: " + std::to_string(_RewardedAdUnitId.size()));
  Log::Info("Second network game id (Android): " + _androidGameId);
  // Without an id from the document the second network starts with the default game id from the
  // settings, and in test mode.
  if (_androidGameId.empty()) {
    _androidGameId = Settings::GetString("secondNetworkDefaultGameId");
    _testMode = true;
  }
  _gameId = _androidGameId;  // the desktop stands in for the Android build
  // The manager passes itself as the listener, whose two OnInitialization methods log the result.
  // The id and the test mode must be settled before this call.
  SecondAdNetwork::Initialize(_gameId, _testMode, this);
  // Only an empty count reaches the default, as text that is no whole number has already made the
  // document unusable: "7" gives a threshold of 7, "" gives 5.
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
  // The first loads wait for the network's initialisation callback, by which time the manager may
  // have been destroyed.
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

FirstNetworkSlots::Slot AdsManager::SlotOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return {interstitialAd, _InterstitialIndex, _IntersitialAdUnitId, nullptr};
    case AdFormat::Rewarded: return {rewardedAd, _RewardedIndex, _RewardedAdUnitId, nullptr};
    case AdFormat::AppOpen: break;
  }
  return {_appOpenAd, _AppOpenIndex, _AppOpenAdUnitId, &_expireTime};
}

bool AdsManager::FirstNetworkReady(AdFormat format) const {
  return firstNetwork_ && firstNetwork_->Ready(format);
}

void AdsManager::LoadInterstitialAd() { firstNetwork_->Load(AdFormat::Interstitial); }
void AdsManager::LoadRewardedAd() { firstNetwork_->Load(AdFormat::Rewarded); }
void AdsManager::LoadAppOpenAd() { firstNetwork_->Load(AdFormat::AppOpen); }

AdSource* AdsManager::FirstReady(AdFormat format) const {
  for (const std::unique_ptr<AdSource>& source : sources_)
    if (source->Ready(format)) return source.get();
  return nullptr;
}

// A network whose unit ids of `format` all failed hands the format to the next
// network in the list that offers it.
void AdsManager::LoadInstead(const AdSource& exhausted, AdFormat format) {
  // The source is found by its address. The search for a substitute then begins one place after
  // it, so a format is never handed back to a more preferred network, and nothing is loaded when
  // no later one offers it.
  auto next = std::find_if(sources_.begin(), sources_.end(),
                           [&exhausted](const std::unique_ptr<AdSource>& source) { return source.get() == &exhausted; });
  if (next == sources_.end()) return;
  for (++next; next != sources_.end(); ++next) {
    if (!(*next)->Offers(format)) continue;
    Log::Info(std::string("Loading the ") + (*next)->name() + "'s " + FormatNoun(format) + " ad instead.");
    (*next)->Load(format);
    return;
  }
}

void AdsManager::NoteSecondNetworkLoaded(AdFormat format) {
  if (format == AdFormat::Interstitial) int_loaded = true;
  if (format == AdFormat::Rewarded) rew_loaded = true;
}

void AdsManager::PlayInterstialOnAdCount() {
  // The threshold is inclusive: counting from 0 with a threshold of 5, the fifth occasion starts
  // the advert and sets the count back to 0. A threshold of 0 or 1 starts one on every occasion.
  if (_currentAdCount < _adsCount) return;
  _currentAdCount = 0;
  StartSequence(InterstitialOverlay());
}

// Despite its name this is not tied to the first network: after the overlay, the first ready
// source of the list shows its advert.
void AdsManager::ShowFirstNetworkInterstitial() { StartSequence(InterstitialOverlay()); }

Sequence AdsManager::InterstitialOverlay() {
  SetOverlayShown(true);
  co_await WaitSeconds(kOverlaySeconds);
  // The panel goes away before an advert is looked for, so it does not stay up when none is ready.
  SetOverlayShown(false);
  ShowInterstialAd(nullptr);
}

void AdsManager::SetOverlayShown(bool shown) {
  if (Node* panel = adLoaderPanel.get()) panel->SetActive(shown);
  else if (shown) Log::Error("AdsManager: no adLoaderPanel to show before the interstitial");
}

void AdsManager::ShowInterstialAd(Action callback) {
  // Stored before Show, because a source that cannot show its advert reports that at once. There
  // is room for one callback: a new request replaces one still waiting.
  _interstitialCallback = std::move(callback);
  if (AdSource* source = FirstReady(AdFormat::Interstitial)) {
    const Ref<AdsManager> self = this;
    source->Show(AdFormat::Interstitial, [self](AdShowOutcome outcome) {
      if (self) self->InterstitialEnded(outcome);
    });
    return;
  }
  Log::Error("Interstitial ad is not ready yet.");
  // With nothing ready the caller is not kept waiting; the load that follows is for a later
  // request.
  RunInterstitialCallback();
  LoadInterstitialAd();
}

// The callback runs when the advert has closed; an advert that could not be shown
// ends the request as if none had been ready.
void AdsManager::InterstitialEnded(AdShowOutcome outcome) {
  RunInterstitialCallback();
  if (outcome == AdShowOutcome::Unavailable) LoadInterstitialAd();
}

// Clears the reward flag for each request, so that a reward earned earlier cannot count for this
// one.
void AdsManager::ShowRewardedAd(Action callback) {
  _rewardedCallback = nullptr;
  _isRewarded = false;
  _rewardedCallback = std::move(callback);
  if (AdSource* source = FirstReady(AdFormat::Rewarded)) {
    const Ref<AdsManager> self = this;
    source->Show(AdFormat::Rewarded, [self](AdShowOutcome outcome) {
      if (self) self->RewardedEnded(outcome);
    });
    return;
  }
  RunRewardedCallback();
  LoadRewardedAd();
}

// A video closed before its reward runs nothing; one that could not be shown ends
// the request unrewarded, as when none was ready.
void AdsManager::RewardedEnded(AdShowOutcome outcome) {
  switch (outcome) {
    case AdShowOutcome::Rewarded:
      // Set before the callback runs, because the callback made in RequestRewarded reads it. In
      // the unavailable case below it is still false, which reports the request as unrewarded.
      _isRewarded = true;
      RunRewardedCallback();
      break;
    case AdShowOutcome::Closed: break;
    case AdShowOutcome::Unavailable:
      RunRewardedCallback();
      LoadRewardedAd();
      break;
  }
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
  // The member is emptied before the call, so the callback runs at most once and can itself ask
  // for another advert: the callback stored by that new request is not wiped when this one
  // returns.
  if (Action callback = std::exchange(_rewardedCallback, nullptr)) callback();
}

void AdsManager::RunInterstitialCallback() {
  if (Action callback = std::exchange(_interstitialCallback, nullptr)) callback();
}

// Asks both networks for their full-screen adverts, not just the preferred one, so the second can
// have one ready when the first has none.
void AdsManager::LoadAll() {
  secondNetwork_->Load(AdFormat::Interstitial);
  secondNetwork_->Load(AdFormat::Rewarded);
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
  if (!firstNetwork_->Ready(AdFormat::AppOpen)) return;
  const Ref<AdsManager> self = this;
  firstNetwork_->Show(AdFormat::AppOpen, [self](AdShowOutcome outcome) {
    if (self && outcome == AdShowOutcome::Unavailable) self->LoadAppOpenAd();
  });
}

// While isFirstTime is set, a change to the foreground only clears it. The next one shows an
// app-open advert after a delay; changes to the background are just logged.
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
  // An existing view is used again, so a new unit id takes effect only once the old view has been
  // destroyed. The pointer is checked again below because no view is made without a usable id.
  if (!_bannerView) CreateBannerView();
  Log::Info("Loading banner ad.");
  if (_bannerView) _bannerView->LoadAd(AdRequest{});
}

void AdsManager::CreateBannerView() {
  // Brings an index outside the current list back to 0, as the list may have been rebuilt with
  // fewer ids. For an empty list 0 is still out of range, so the size is tested again before use.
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
    // A failed load moves on to the next unit id. With three ids the index goes 0, 1, 2, and a
    // third failure makes it 3, which sets it back to 0 and ends the attempts until LoadBanner is
    // called again.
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
  banner.OnAdPaid = [](const AdValue& value) { Log::Info(PaidLine("Banner view", value)); };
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

// Does nothing without a view; it neither creates one nor requests an advert, which is the work of
// LoadBanner.
void AdsManager::ShowBanner() {
  if (!_bannerView) return;
  Log::Info("Showing Banner View");
  bannerVisible = true;
  _bannerView->Show();
}

// Keeps the view, so ShowBanner can use it again, whereas after DestroyBanner a new one has to be
// built by LoadBanner.
void AdsManager::HideBanner() {
  if (!_bannerView) return;
  bannerVisible = false;
  _bannerView->Hide();
}

}  // namespace wd
