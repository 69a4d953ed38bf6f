/*
 * Answers the requests of an ad network from the shared AdSimulation, without a real network.
 * Results reach listeners and callbacks after the simulation's delay, and an accepted Show hands
 * the simulation an AdShow whose closed and clicked handlers report back. A placement has to be
 * loaded before it can be shown, and showing it uses up that load. Banner state lives in the
 * simulation's secondBanner, where the load and the show request may come in either order.
 * Listeners are raw pointers, so their destructors record the address in Forgotten, which the
 * reports check first.
 */
#include "platform/ads/SecondAdNetwork.h"

#include <set>

#include "engine/ads/AdSimulation.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// Listeners that went away; a report for one of them is dropped.
std::set<const void*>& Forgotten() {
  static std::set<const void*> forgotten;
  return forgotten;
}

AdSimulation::SecondBanner& Banner() { return AdSimulation::Get().secondBanner; }
std::set<std::string>& LoadedPlacements() { return AdSimulation::Get().loadedPlacements; }

// Runs `report` after the answer delay unless `listener` was destroyed meanwhile.
template <class L, class F>
void Later(L* listener, F report) {
  // A new listener can be allocated at the address of a destroyed one; without this its reports
  // would be dropped too.
  Forgotten().erase(listener);
  AdSimulation::Get().AfterDelay([listener, report = std::move(report)] {
    if (listener && !Forgotten().count(listener)) report(*listener);
  });
}

void ShowBannerNow() {
  AdSimulation::SecondBanner& banner = Banner();
  // An existing banner is reused, and a new one is created only when the stored id no longer names
  // one.
  if (!AdSimulation::Get().BannerExists(banner.id))
    banner.id = AdSimulation::Get().CreateBanner(AdPosition::Bottom, AdNetworkKind::Second, [] {
      // The callback is looked up at click time, so a click reaches the options of the latest
      // ShowBanner call, not those in force when the banner was created.
      if (Banner().show.clickCallback) Banner().show.clickCallback();
    });
  AdSimulation::Get().SetBannerShown(banner.id, true);
  if (banner.show.showCallback) banner.show.showCallback();
}

}  // namespace

const char* ToString(SecondAdInitError error) {
  return error == SecondAdInitError::Internal ? "INTERNAL_ERROR" : "INVALID_ARGUMENT";
}
const char* ToString(SecondAdLoadError error) {
  switch (error) {
    case SecondAdLoadError::Internal: return "INTERNAL_ERROR";
    case SecondAdLoadError::NoFill: return "NO_FILL";
    case SecondAdLoadError::Timeout: return "TIMEOUT";
  }
  return "";
}
const char* ToString(SecondAdShowError error) {
  return error == SecondAdShowError::NotReady ? "NOT_READY" : "INTERNAL_ERROR";
}

SecondAdInitListener::~SecondAdInitListener() { Forgotten().insert(this); }
SecondAdLoadListener::~SecondAdLoadListener() { Forgotten().insert(this); }
SecondAdShowListener::~SecondAdShowListener() { Forgotten().insert(this); }

void SecondAdNetwork::Initialize(const std::string& gameId, bool testMode, SecondAdInitListener* listener) {
  Log::Info("Second ad network (simulated): initialising game " + gameId + (testMode ? " in test mode" : ""));
  // Initialising again drops earlier loads, so placements must be loaded anew before Show accepts
  // them.
  LoadedPlacements().clear();
  Later(listener, [gameId](SecondAdInitListener& l) {
    if (gameId.empty()) l.OnInitializationFailed(SecondAdInitError::InvalidArgument, "The game id is empty");
    else l.OnInitializationComplete();
  });
}

void SecondAdNetwork::Load(const std::string& placement, SecondAdLoadListener* listener) {
  // The outcome is settled when the load is requested; only the report of it is delayed.
  const AdOutcome outcome = AdSimulation::Get().PlacementOutcome(placement);
  Later(listener, [placement, outcome](SecondAdLoadListener& l) {
    if (outcome == AdOutcome::Fill) {
      // The placement is marked before the listener hears of it, so a Show made from inside
      // OnAdLoaded finds it ready.
      LoadedPlacements().insert(placement);
      l.OnAdLoaded(placement);
    } else {
      l.OnAdFailedToLoad(placement, SecondAdLoadError::NoFill, "No advert to show for this placement");
    }
  });
}

void SecondAdNetwork::Show(const std::string& placement, SecondAdShowListener* listener) {
  AdSimulation& sim = AdSimulation::Get();
  // A refusal leaves the load in place: a placement turned down because another advert is showing
  // can be shown later without loading again.
  if (!LoadedPlacements().count(placement) || sim.Showing()) {
    Later(listener, [placement](SecondAdShowListener& l) {
      l.OnShowFailure(placement, SecondAdShowError::NotReady, "Placement " + placement + " is not ready");
    });
    return;
  }
  LoadedPlacements().erase(placement);
  // The handlers below test Forgotten themselves instead of going through Later, so a reused
  // address has to be cleared here as well.
  Forgotten().erase(listener);
  AdShow show;
  show.network = AdNetworkKind::Second;
  show.format = sim.IsRewardedPlacement(placement) ? AdFormat::Rewarded : AdFormat::Interstitial;
  const bool rewarded = show.format == AdFormat::Rewarded;
  show.closed = [listener, placement, rewarded](bool earned) {
    if (Forgotten().count(listener)) return;
    // An interstitial counts as completed however it was closed; a rewarded advert closed before
    // the reward was earned is reported as skipped.
    listener->OnShowComplete(placement, !rewarded || earned ? SecondAdCompletion::Completed
                                                            : SecondAdCompletion::Skipped);
  };
  show.clicked = [listener, placement] {
    if (!Forgotten().count(listener)) listener->OnShowClick(placement);
  };
  sim.Show(std::move(show));
  listener->OnShowStart(placement);
}

void SecondAdNetwork::LoadBanner(const std::string& placement, SecondBannerLoadOptions options) {
  Banner().placement = placement;
  const AdOutcome outcome = AdSimulation::Get().PlacementOutcome(placement);
  AdSimulation::Get().AfterDelay([outcome, options = std::move(options)] {
    AdSimulation::SecondBanner& banner = Banner();
    if (outcome != AdOutcome::Fill) {
      if (options.errorCallback) options.errorCallback("No banner to show for placement " + banner.placement);
      return;
    }
    banner.loaded = true;
    if (options.loadCallback) options.loadCallback();
    // ShowBanner may have been called while the load was pending; it only set the wanted flag
    // then, and the show happens here.
    if (banner.wanted) ShowBannerNow();
  });
}

void SecondAdNetwork::ShowBanner(const std::string& placement, SecondBannerShowOptions options) {
  AdSimulation::SecondBanner& banner = Banner();
  banner.placement = placement;
  banner.show = std::move(options);
  banner.wanted = true;
  if (banner.loaded) ShowBannerNow();
}

void SecondAdNetwork::HideBanner() {
  AdSimulation::SecondBanner& banner = Banner();
  // Clearing the flag also cancels a show that still waits for its load. The loaded flag stays
  // set, so a later ShowBanner shows at once.
  banner.wanted = false;
  AdSimulation::Get().SetBannerShown(banner.id, false);
  if (banner.show.hideCallback) banner.show.hideCallback();
}

}  // namespace wd
