#pragma once
#include <array>
#include <functional>
#include <memory>

#include "ads/AdSource.h"
#include "ads/FirstNetworkSlots.h"

namespace wd {

// The first network's interstitial, rewarded and app-open adverts: each loads the
// unit id at its rotation index of its slot's list, moves on through the list when
// a load fails, and keeps the advert and its index in the slot (the ad manager's).
// When a format's list is exhausted, `exhausted` hands it on.
class FirstNetworkAds : public AdSource {
 public:
  using Exhausted = std::function<void(AdFormat)>;
  FirstNetworkAds(FirstNetworkSlots& slots, Exhausted exhausted);

  const char* name() const override { return "first network"; }
  bool Offers(AdFormat) const override { return true; }
  void Load(AdFormat format) override;
  bool Ready(AdFormat format) const override;
  void Show(AdFormat format, AdShowDone done) override;

 private:
  struct Rule;
  static const Rule& RuleOf(AdFormat format);

  void OnLoaded(const Rule& rule, FullScreenAdPtr ad, const AdError* error);
  void AttachHandlers(const Rule& rule, FullScreenAd& ad);
  // Hands the outcome of the format's show in progress to its caller, once.
  void Finish(AdFormat format, AdShowOutcome outcome);
  AdShowDone& Pending(AdFormat format) { return pending_[static_cast<std::size_t>(format)]; }

  FirstNetworkSlots& slots_;
  Exhausted exhausted_;
  std::array<AdShowDone, 3> pending_;
  // Network callbacks hold a weak copy: an answer after the adapter is gone is dropped.
  std::shared_ptr<FirstNetworkAds*> self_ = std::make_shared<FirstNetworkAds*>(this);
};

}  // namespace wd
