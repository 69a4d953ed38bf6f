#pragma once
#include <functional>
#include <string>

#include "platform/ads/FirstAdNetwork.h"

namespace wd {

// How a full-screen advert that was asked for ended: watched to the end (its reward
// earned), closed, or never on screen because the network could not show it.
enum class AdShowOutcome { Rewarded, Closed, Unavailable };
using AdShowDone = std::function<void(AdShowOutcome)>;

// One ad network's full-screen adverts as the ad manager sees them. The manager
// keeps its networks in a list in order of preference and shows the first ready
// advert of a format; each network's own loading, rotation and events stay in its
// adapter, which hands the outcome of every show back to the caller.
class AdSource {
 public:
  virtual ~AdSource();

  // How the network is named in the manager's log lines ("second network").
  virtual const char* name() const = 0;
  virtual bool Offers(AdFormat format) const = 0;
  virtual void Load(AdFormat format) = 0;
  // An advert of `format` is loaded and may be shown now.
  virtual bool Ready(AdFormat format) const = 0;
  // Shows the loaded advert of `format`; `done` runs exactly once, when it ends or
  // at once when it cannot be shown.
  virtual void Show(AdFormat format, AdShowDone done) = 0;
};

// Wraps `done` so that only its first call reaches it.
AdShowDone RunOnce(AdShowDone done);

// "interstitial", "rewarded", "app open": the format as the log lines name it.
const char* FormatNoun(AdFormat format);
// "Interstitial ad paid 1500 USD.": the line every paid event logs.
std::string PaidLine(const std::string& subject, const AdValue& value);

}  // namespace wd
