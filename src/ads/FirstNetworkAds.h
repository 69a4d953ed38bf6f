#pragma once
#include <array>
#include <functional>
#include <memory>

#include "ads/AdSource.h"

namespace wd {

class AdsManager;

// The first network's interstitial, rewarded and app-open adverts: each loads the
// unit id at its rotation index of the manager's list, moves on through the list
// when a load fails, and keeps the advert, its index and its list in the manager's
// fields. When a format's list is exhausted, `exhausted` hands it on.
class FirstNetworkAds : public AdSource {
 public:
  using Exhausted = std::function<void(AdFormat)>;
  FirstNetworkAds(AdsManager& ads, Exhausted exhausted);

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

  AdsManager& ads_;
  Exhausted exhausted_;
  std::array<AdShowDone, 3> pending_;
  // Network callbacks hold a weak copy: an answer after the adapter is gone is dropped.
  std::shared_ptr<FirstNetworkAds*> self_ = std::make_shared<FirstNetworkAds*>(this);
};

}  // namespace wd
