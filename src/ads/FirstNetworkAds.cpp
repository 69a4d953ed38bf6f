/*
 * Loads, shows and reports the first network's full-screen adverts along one path, with the
 * differences between formats held in a table of rules. Load requests one unit id; the answer
 * reaches OnLoaded, which stores the advert with its handlers or moves to the next id and calls
 * Load again. Show parks the caller's callback as pending, and the advert's close or failure event
 * delivers it through Finish.
 */
#include "ads/FirstNetworkAds.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// Runs `call` with the adapter while it still exists.
template <class Call>
auto WhileAlive(const std::shared_ptr<FirstNetworkAds*>& self, Call call) {
  // The shared object is only a pointer cell: lock() keeps the cell alive, not the adapter, so
  // callbacks and the adapter's destruction must run on the same thread.
  return [weak = std::weak_ptr<FirstNetworkAds*>(self), call = std::move(call)](auto&&... args) {
    if (auto alive = weak.lock()) call(**alive, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

// What tells the three formats apart in their shared load and event code.
struct FirstNetworkAds::Rule {
  AdFormat format;
  const char* subject;  // "Interstitial ad": the start of every event line
  const char* loading;
  const char* failure;
  const char* indexMessage;
  const char* loaded;
  const char* showing;  // logged when a show starts; null: nothing
  bool failedOpenResetsIndex;
};

const FirstNetworkAds::Rule& FirstNetworkAds::RuleOf(AdFormat format) {
  static const Rule kRules[] = {
      {AdFormat::Interstitial, "Interstitial ad", "Loading the interstitial ad.",
       "interstitial ad failed to load an ad with error : ", "Interstitial Index: ",
       "Interstitial ad loaded with response : ", "Showing interstitial ad.", true},
      {AdFormat::Rewarded, "Rewarded ad", "Loading the rewarded ad.", "Rewarded ad failed to load an ad with error : ",
       "Rewarded Index: ", "Rewarded ad loaded with response : ", nullptr, true},
      {AdFormat::AppOpen, "App open ad", "Loading the app open ad.", "app open ad failed to load an ad with error : ",
       "AppOpen Index: ", "App open ad loaded with response : ", "Showing app open ad.", false},
  };
  // The format's numeric value is the row number, so the rows must keep the order of AdFormat's
  // values.
  return kRules[static_cast<std::size_t>(format)];
}

FirstNetworkAds::FirstNetworkAds(FirstNetworkSlots& slots, Exhausted exhausted)
    : slots_(slots), exhausted_(std::move(exhausted)) {}

void FirstNetworkAds::Load(AdFormat format) {
  const Rule& rule = RuleOf(format);
  const FirstNetworkSlots::Slot slot = slots_.SlotOf(format);
  if (slot.ad) {
    slot.ad->Destroy();
    slot.ad.reset();
  }
  Log::Info(rule.loading);
  const std::vector<std::string>& ids = slot.unitIds;
  if (ids.empty()) return;
  int& index = slot.rotation;
  // An index outside the list starts over: index 2 with only two ids becomes 0.
  if (index < 0 || index >= static_cast<int>(ids.size())) index = 0;
  FirstAdNetwork::Load(format, ids[index], AdRequest{},
                       WhileAlive(self_, [&rule](FirstNetworkAds& self, FullScreenAdPtr ad, const AdError* error) {
                         self.OnLoaded(rule, std::move(ad), error);
                       }));
}

void FirstNetworkAds::OnLoaded(const Rule& rule, FullScreenAdPtr ad, const AdError* error) {
  const FirstNetworkSlots::Slot slot = slots_.SlotOf(rule.format);
  if (error) {
    Log::Error(rule.failure + error->message);
    int& index = slot.rotation;
    // With three ids, failures at 0 and 1 retry at 1 and 2; a failure at 2 makes the index 3,
    // which resets it to 0 and hands the format on.
    ++index;
    if (index < static_cast<int>(slot.unitIds.size())) {
      Log::Info(rule.indexMessage + std::to_string(index));
      Load(rule.format);
      return;
    }
    index = 0;
    if (exhausted_) exhausted_(rule.format);
    return;
  }
  if (!ad) {
    if (rule.format == AdFormat::Interstitial)
      Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
    return;
  }
  Log::Info(rule.loaded + ad->ResponseInfo());
  // Must come before the move below, which empties the local pointer.
  AttachHandlers(rule, *ad);
  slot.ad = std::move(ad);
  if (slot.expiry) *slot.expiry = Clock::Now() + AdsManager::TIMEOUT;
}

void FirstNetworkAds::AttachHandlers(const Rule& rule, FullScreenAd& ad) {
  const std::string subject = rule.subject;
  ad.OnAdPaid = [subject](const AdValue& value) { Log::Info(PaidLine(subject, value)); };
  ad.OnAdImpressionRecorded = [subject] { Log::Info(subject + " recorded an impression."); };
  ad.OnAdClicked = [subject] { Log::Info(subject + " was clicked."); };
  ad.OnAdFullScreenContentOpened = [subject] { Log::Info(subject + " full screen content opened."); };
  // The rotation goes back to 0 before Load, so the next advert is requested from the first unit
  // id again. The caller gets its outcome before that load starts.
  const auto closed = WhileAlive(self_, [&rule](FirstNetworkAds& ads) {
    ads.slots_.SlotOf(rule.format).rotation = 0;
    ads.Finish(rule.format, AdShowOutcome::Closed);
    ads.Load(rule.format);
  });
  ad.OnAdFullScreenContentClosed = [subject, closed] {
    Log::Info(subject + " full screen content closed.");
    closed();
  };
  // Starts no load itself; the caller learns of the failure through Unavailable. An app-open
  // advert keeps its rotation index here.
  const auto failed = WhileAlive(self_, [&rule](FirstNetworkAds& ads) {
    if (rule.failedOpenResetsIndex) ads.slots_.SlotOf(rule.format).rotation = 0;
    ads.Finish(rule.format, AdShowOutcome::Unavailable);
  });
  ad.OnAdFullScreenContentFailed = [subject, failed](const AdError& error) {
    Log::Error(subject + " failed to open full screen content with error : " + error.message);
    failed();
  };
}

void FirstNetworkAds::Finish(AdFormat format, AdShowOutcome outcome) {
  // The entry is emptied before the call, because the callback may start another show that fills
  // it again. With nothing pending this does nothing.
  if (AdShowDone done = std::exchange(Pending(format), nullptr)) done(outcome);
}

bool FirstNetworkAds::Ready(AdFormat format) const {
  const FirstNetworkSlots::Slot slot = slots_.SlotOf(format);
  if (!slot.ad || !slot.ad->CanShowAd()) return false;
  return !slot.expiry || Clock::Now() < *slot.expiry;
}

void FirstNetworkAds::Show(AdFormat format, AdShowDone done) {
  const Rule& rule = RuleOf(format);
  // A copy of the pointer, since the close handler calls Load, which resets the one in the slot.
  FullScreenAdPtr ad = slots_.SlotOf(format).ad;
  if (!ad) {
    if (done) done(AdShowOutcome::Unavailable);
    return;
  }
  // A rewarded show can report twice, Rewarded from the reward callback and then Closed from
  // Finish, so both hold the same run-once wrapper and the first outcome counts.
  AdShowDone once = RunOnce(std::move(done));
  Pending(format) = once;
  if (rule.showing) Log::Info(rule.showing);
  if (format != AdFormat::Rewarded) {
    ad->Show();
    return;
  }
  ad->Show([once](const AdReward& reward) {
    once(AdShowOutcome::Rewarded);
    Log::Info("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " +
              std::to_string(static_cast<int>(reward.amount)) + ".");
  });
}

}  // namespace wd
