/*
 * Turns the body of a settings answer into a Root in two steps: every profile is copied out of the
 * JSON, then the first profile alone is checked for what the ad manager goes on to use. A refused
 * body gives nullopt, not a half-filled Root.
 */
#include "ads/AdSettingsDocument.h"

#include <charconv>

#include "ads/RemoteJson.h"

namespace wd {
namespace {

AdUnitIds ReadUnitIds(const Json& record) {
  return {StringAt(record, "appOpen"), StringAt(record, "native"), StringAt(record, "banner"),
          StringAt(record, "interstitial"), StringAt(record, "rewarded")};
}

bool IsWholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed: "12" passes, "12a" stops early, "-3" parses but is
  // negative, and a number too large for int comes back as an error.
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

// Relies on ReadAdSettings having refused malformed counts, since the parse result is not looked
// at here: "7" gives 7, but "x" would give 0.
std::optional<int> ReadCount(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<Root> ReadAdSettings(std::string_view body, std::string* why) {
  std::optional<Json> document = ParseRemoteJson(body, why);
  if (!document) return std::nullopt;
  Root root;
  for (const Json& entry : ArrayAt(*document, "getProfile")) {
    GetProfile profile;
    profile.firstNetwork = ReadUnitIds(ObjectAt(entry, "firstNetwork"));
    profile.adxOne = ReadUnitIds(ObjectAt(entry, "adxOne"));
    profile.adxTwo = ReadUnitIds(ObjectAt(entry, "adxTwo"));
    profile.adxThree = ReadUnitIds(ObjectAt(entry, "adxThree"));
    const Json& counts = ObjectAt(entry, "adsCount");
    profile.adsCount = {StringAt(counts, "interstitial"), StringAt(counts, "rewarded")};
    for (const Json& field : ArrayAt(entry, "otherInputFields"))
      profile.otherInputFields.push_back({StringAt(field, "fieldId"), StringAt(field, "fieldName"),
                                          StringAt(field, "value")});
    root.getProfile.push_back(std::move(profile));
  }
  auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (root.getProfile.empty()) return refuse("no profile in getProfile");
  const GetProfile& profile = root.getProfile.front();
  // The entry at index 4 is later read without another check, so four fields are refused and five
  // are the least accepted.
  if (profile.otherInputFields.size() <= kPushAppIdField) return refuse("fewer than five otherInputFields");
  for (const std::string* count : {&profile.adsCount.interstitial, &profile.adsCount.rewarded})
    if (!count->empty() && !IsWholeNumber(*count)) return refuse("a count in adsCount is not a whole number");
  return root;
}

}  // namespace wd
