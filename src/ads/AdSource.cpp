/*
 * Holds helpers for ad sources: a guard that lets one show report one outcome, and the wording of
 * their log lines.
 */
#include "ads/AdSource.h"

#include <memory>
#include <utility>

namespace wd {

AdSource::~AdSource() = default;

AdShowDone RunOnce(AdShowDone done) {
  auto pending = std::make_shared<AdShowDone>(std::move(done));
  return [pending](AdShowOutcome outcome) {
    // Emptied before the call, so a second outcome, even one arriving during the first, finds
    // nothing.
    if (AdShowDone run = std::exchange(*pending, nullptr)) run(outcome);
  };
}

const char* FormatNoun(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app open";
  }
  return "";
}

std::string PaidLine(const std::string& subject, const AdValue& value) {
  return subject + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".";
}

}  // namespace wd
