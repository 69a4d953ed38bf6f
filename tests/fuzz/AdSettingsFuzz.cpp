#include "FuzzSupport.h"
#include "ads/AdSettingsDocument.h"

// The input is the settings service's answer. A document the reader accepts is
// one the ads manager can apply as it stands: a first profile, the push-service
// field, and counts that read as whole numbers of at least zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  std::string why;
  const std::optional<wd::Root> document = wd::ReadAdSettings(wd::fuzz::Text(data, size), &why);
  if (!document) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  if (document->getProfile.empty()) __builtin_trap();
  const wd::GetProfile& profile = document->getProfile.front();
  if (profile.otherInputFields.size() <= wd::kPushAppIdField) __builtin_trap();
  for (const std::string* count : {&profile.adsCount.interstitial, &profile.adsCount.rewarded}) {
    const std::optional<int> value = wd::ReadCount(*count);
    if (value.has_value() == count->empty() || (value && *value < 0)) __builtin_trap();
  }
  return 0;
}
