/*
 * Answers the first ad network's calls on the desktop by passing them to AdSimulation, which keeps
 * the time, the card and the banner strips. Loads and initialisation queue an action and return;
 * the answer reaches the caller's handler from a later frame. Adverts and banners hold just an id
 * into the simulation, so whether one is used up or still exists is asked there. App state
 * listeners live in a map here and are reported to in the order they subscribed.
 */
#include "platform/ads/FirstAdNetwork.h"

#include <map>
#include <memory>

#include "engine/ads/AdSimulation.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// Full-screen adverts and banners report this same value: 1500 micros are 0.0015 of one unit of
// kCurrency.
constexpr std::int64_t kSimulatedValueMicros = 1500;
constexpr const char* kCurrency = "USD";

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app open";
  }
  return "";
}

std::string SimulatedResponse(const std::string& unitId) {
  return "{ adapter: simulated first network, unit: " + unitId + " }";
}

// Built on first use, so a listener may subscribe before main starts. Ids rise, so map order is
// subscription order.
std::map<std::uint64_t, AppStateNotifier::Listener>& StateListeners() {
  static std::map<std::uint64_t, AppStateNotifier::Listener> listeners;
  return listeners;
}

}  // namespace

std::string_view AppStateName(AppVisibility state) { return state == AppVisibility::Foreground ? "Foreground" : "Background"; }

// False for a used or destroyed advert, and also while any other advert is on screen; the latter
// passes once that card closes.
bool FullScreenAd::CanShowAd() const {
  return AdSimulation::Get().usedAds().count(id_) == 0 && !AdSimulation::Get().Showing();
}

void FullScreenAd::Show() { Show(nullptr); }

// The used mark goes by id, so a second Show of the same advert reports a failure instead of
// opening a card.
void FullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
  AdSimulation& sim = AdSimulation::Get();
  if (sim.usedAds().count(id_)) {
    if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed({"The advert was already shown or destroyed."});
    return;
  }
  sim.usedAds().insert(id_);
  // The card may outlive the caller's handle: it keeps its own copy of the handlers.
  AdShow show;
  show.network = AdNetworkKind::First;
  show.format = format_;
  auto events = std::make_shared<FullScreenAd>(format_, unitId_, id_);
  events->OnAdPaid = OnAdPaid;
  events->OnAdImpressionRecorded = OnAdImpressionRecorded;
  events->OnAdClicked = OnAdClicked;
  events->OnAdFullScreenContentOpened = OnAdFullScreenContentOpened;
  events->OnAdFullScreenContentClosed = OnAdFullScreenContentClosed;
  events->OnAdFullScreenContentFailed = OnAdFullScreenContentFailed;
  // Without a reward handler `earned` stays empty, and the simulation has nothing to call at the
  // end of the countdown.
  if (onReward) show.earned = [events, onReward] { onReward(AdReward{"Reward", 1}); };
  show.closed = [events](bool) {
    if (events->OnAdFullScreenContentClosed) events->OnAdFullScreenContentClosed();
  };
  show.clicked = [events] {
    if (events->OnAdClicked) events->OnAdClicked();
  };
  if (!sim.Show(std::move(show))) {
    if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed({"Another advert is on screen."});
    return;
  }
  // The card is up by now, and these run inside Show in a fixed order: opened, impression, paid.
  // They are called on the copy because a handler may let go of this advert.
  if (events->OnAdFullScreenContentOpened) events->OnAdFullScreenContentOpened();
  if (events->OnAdImpressionRecorded) events->OnAdImpressionRecorded();
  if (events->OnAdPaid) events->OnAdPaid({kSimulatedValueMicros, kCurrency});
}

// Marks the id as used and no more: a card that is already up stays until the simulation closes
// it.
void FullScreenAd::Destroy() { AdSimulation::Get().usedAds().insert(id_); }

std::string FullScreenAd::ResponseInfo() const { return SimulatedResponse(unitId_); }

void FirstAdNetwork::Initialize(std::function<void()> onComplete) {
  Log::Info("First ad network (simulated): initialising");
  AdSimulation::Get().AfterDelay([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void FirstAdNetwork::SetAppPausedWhileAdShown(bool) {}

void FirstAdNetwork::InitializeMediationPartner() {
  Log::Info("First ad network (simulated): mediation partner adapter started");
}

// The outcome is read now, not when the answer is due, so a script that changes it during the
// delay affects later loads only. The callback gets an advert and no error for Fill, no advert and
// an error for Fail, and null for both for Empty.
void FirstAdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest&, AdLoadCallback callback) {
  AdSimulation& sim = AdSimulation::Get();
  const AdOutcome outcome = sim.UnitOutcome(unitId);
  sim.AfterDelay([format, unitId, outcome, callback = std::move(callback)] {
    if (!callback) return;
    switch (outcome) {
      case AdOutcome::Fill:
        callback(std::make_shared<FullScreenAd>(format, unitId, AdSimulation::Get().NextId()), nullptr);
        return;
      case AdOutcome::Fail: {
        const AdError error{std::string("No fill: the ") + FormatName(format) + " unit " + unitId +
                            " has no advert to show."};
        // The error lives on this stack frame: a callback that wants to keep it must copy it.
        callback(nullptr, &error);
        return;
      }
      case AdOutcome::Empty:
        callback(nullptr, nullptr);
        return;
    }
  });
}

// The click handler is looked up at the tap, so OnAdClicked may be set after construction. The
// strip's callback points at this object, which is why the destructor takes the banner out of the
// simulation.
BannerView::BannerView(std::string unitId, AdPosition position)
    : unitId_(std::move(unitId)),
      id_(AdSimulation::Get().CreateBanner(position, AdNetworkKind::First, [this] {
        if (OnAdClicked) OnAdClicked();
      })) {}

BannerView::~BannerView() { Destroy(); }

// Fill shows the strip without a call to Show, then reports loaded, impression and paid. Fail
// reports an error, and Empty calls no handler.
void BannerView::LoadAd(const AdRequest&) {
  AdSimulation& sim = AdSimulation::Get();
  const AdOutcome outcome = sim.UnitOutcome(unitId_);
  const std::uint64_t id = id_;
  // A destroyed banner is gone from the simulation before the answer comes. The
  // handlers are copied first: a handler may destroy this banner.
  sim.AfterDelay([this, id, outcome] {
    AdSimulation& s = AdSimulation::Get();
    if (!s.BannerExists(id)) return;
    if (outcome == AdOutcome::Fill) {
      s.SetBannerShown(id, true);
      const auto loaded = OnBannerAdLoaded;
      const auto impression = OnAdImpressionRecorded;
      const auto paid = OnAdPaid;
      if (loaded) loaded();
      // Checked again before each further handler, since the one before may have destroyed the
      // banner.
      if (s.BannerExists(id) && impression) impression();
      if (s.BannerExists(id) && paid) paid({kSimulatedValueMicros, kCurrency});
    } else if (outcome == AdOutcome::Fail) {
      const auto failed = OnBannerAdLoadFailed;
      if (failed) failed({"No fill: the banner unit " + unitId_ + " has no advert to show."});
    }
  });
}

void BannerView::Show() { AdSimulation::Get().SetBannerShown(id_, true); }
void BannerView::Hide() { AdSimulation::Get().SetBannerShown(id_, false); }
void BannerView::Destroy() { AdSimulation::Get().DestroyBanner(id_); }
std::string BannerView::ResponseInfo() const { return SimulatedResponse(unitId_); }

// A phone's notifier brings a new listener up to the app's state: it reports the
// foreground at once. The desktop's app is in the foreground from its start, and
// says so at the next frame.
std::uint64_t AppStateNotifier::Subscribe(Listener listener) {
  const std::uint64_t id = AdSimulation::Get().NextId();
  StateListeners()[id] = std::move(listener);
  // The id is captured rather than the listener, so one that unsubscribes before the next frame is
  // not called.
  AdSimulation::Get().AfterSeconds(0, [id] {
    const auto it = StateListeners().find(id);
    if (it == StateListeners().end()) return;
    const Listener report = it->second;  // it may unsubscribe
    report(AppVisibility::Foreground);
  });
  return id;
}

void AppStateNotifier::Unsubscribe(std::uint64_t id) { StateListeners().erase(id); }

void AppStateNotifier::Report(AppVisibility state) {
  // Walking a copy keeps the loop valid when the map changes. The count check skips listeners
  // removed by an earlier one, and those added during the report are not called for it.
  const auto listeners = StateListeners();  // a listener may unsubscribe
  for (const auto& [id, listener] : listeners)
    if (StateListeners().count(id)) listener(state);
}

}  // namespace wd
