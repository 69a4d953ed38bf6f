#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// The remote ad-settings document, as far as the game reads it. String keys that
// are missing or null read as "".

// One set of unit ids of the first ad network (`firstNetwork`, `adxOne` .. `adxFive`).
struct AdUnitIds {
  std::string appOpen, native, banner, interstitial, rewarded;
};
using FirstNetwork = AdUnitIds;
using AdxOne = AdUnitIds;
using AdxTwo = AdUnitIds;
using AdxThree = AdUnitIds;

struct AdsCount {
  std::string interstitial;  // a decimal whole number: the interstitial threshold
  std::string rewarded;      // a decimal whole number, kept but not used
};

struct OtherInputField {
  std::string fieldId, fieldName, value;
};

struct GetProfile {
  FirstNetwork firstNetwork;
  AdxOne adxOne;
  AdxTwo adxTwo;
  AdxThree adxThree;
  AdsCount adsCount;
  std::vector<OtherInputField> otherInputFields;
};

struct Root {
  std::vector<GetProfile> getProfile;
};

// The push-service app id is the value of this entry of `otherInputFields`.
constexpr std::size_t kPushAppIdField = 4;

// Reads a settings document. A body that is not a usable document (not JSON, too
// deep, no profile, fewer than five other input fields, a count that is not a whole
// number) gives nullopt and `why`.
std::optional<Root> ReadAdSettings(std::string_view body, std::string* why);
// A count of the document: nullopt when empty (the caller's default applies).
std::optional<int> ReadCount(const std::string& text);

}  // namespace wd
