#pragma once
#include <string>
#include <vector>

#include "platform/ads/FirstAdNetwork.h"
#include "platform/core/Clock.h"

namespace wd {

// Where the first network's adapter keeps, for each full-screen format, the loaded
// advert, the rotation index into the format's unit ids, and those ids. The ad
// manager holds them and hands the adapter this view of them alone.
class FirstNetworkSlots {
 public:
  struct Slot {
    FullScreenAdPtr& ad;
    int& rotation;
    const std::vector<std::string>& unitIds;
    Clock::TimePoint* expiry;  // when a loaded advert stops being shown; null: never
  };
  virtual Slot SlotOf(AdFormat format) = 0;

 protected:
  ~FirstNetworkSlots() = default;
};

}  // namespace wd
