/*
 * Registers script commands that drive simulated adverts, app visibility, the clock, the parental
 * gate and settings, and that check what is shown. Handlers check their arguments first and answer
 * with a step: next, a usage message, an error, or a failed expectation. The advert commands act
 * on the shared AdSimulation, so outcomes set by one command remain there for later ones. Handlers
 * that must let frames pass or tap keys are coroutines; the others finish at once.
 */
#include "engine/script/ScriptAdCommands.h"

#include <chrono>
#include <cmath>

#include "engine/ads/AdSimulation.h"
#include "engine/net/ParentalGate.h"
#include "engine/script/ScriptInputCommands.h"
#include "engine/script/ScriptRunner.h"
#include "platform/ads/FirstAdNetwork.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"

namespace wd {
namespace {

using Step = ScriptRunner::Step;

// Serves both "ad unit" and "ad placement"; only a unit may be given the outcome "empty", so a
// placement with it gets the usage message.
Step SetOutcome(ScriptRunner& r, const ScriptCommand& c, bool unit) {
  const char* usage = unit ? "ad unit ID fill|fail|empty" : "ad placement NAME fill|fail";
  if (c.argCount() != 2) return r.Usage(c, usage);
  const std::optional<AdOutcome> outcome = ParseAdOutcome(c.arg(1).text);
  if (!outcome || (!unit && *outcome == AdOutcome::Empty)) return r.Usage(c, usage);
  if (unit) AdSimulation::Get().SetUnitOutcome(c.arg(0).text, *outcome);
  else AdSimulation::Get().SetPlacementOutcome(c.arg(0).text, *outcome);
  return Step::Next;
}

// The full-screen advert on screen must be of the kind the command ends.
ScriptTask<Step> EndAdvert(ScriptRunner& r, const ScriptCommand& c, bool rewardedAdvert, bool earn) {
  if (c.argCount() != 0) co_return r.Usage(c, c.name());
  AdSimulation& sim = AdSimulation::Get();
  const std::optional<AdShow> shown = sim.OnScreen();
  if (!shown) co_return r.Error(c, "no advert is on screen");
  // For "ad close" rewardedAdvert is false, so an interstitial or app-open advert passes and a
  // rewarded one is refused.
  if ((shown->format == AdFormat::Rewarded) != rewardedAdvert)
    co_return r.Error(c, rewardedAdvert ? "the advert on screen is not a rewarded one"
                                        : "the advert on screen is a rewarded one (ad reward or ad skip)");
  // The reward is earned while the advert is still on screen, before it closes; "ad skip" closes
  // without earning.
  if (earn) sim.Earn();
  sim.Close();
  // Lets a frame run before the next command, so that command does not follow in the same frame as
  // the close.
  co_await r.RunFrames(1);
  co_return Step::Next;
}

ScriptTask<Step> ReportState(ScriptRunner& r, const ScriptCommand& c, AppVisibility state) {
  if (c.argCount() != 0) co_return r.Usage(c, c.name());
  AppStateNotifier::Report(state);
  co_await r.RunFrames(1);
  co_return Step::Next;
}

Step MoveClock(ScriptRunner& r, const ScriptCommand& c) {
  // The number is read only when there is exactly one argument; a missing or unreadable one ends
  // in the usage message.
  const std::optional<double> hours = c.argCount() == 1 ? c.Number(0) : std::nullopt;
  if (!hours || *hours < 0) return r.Usage(c, "ad clock HOURS");
  // Fractions of an hour are rounded to the nearest second: 0.5 becomes 1800 seconds. Zero is
  // accepted, and negative hours were refused above, so the clock is not moved back here.
  Clock::Advance(std::chrono::seconds(static_cast<long long>(std::llround(*hours * 3600))));
  return Step::Next;
}

// The words must match those scripts write after "expect ad", because ExpectAdvert compares them
// as text.
const char* FormatWord(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
  }
  return "";
}

Step ExpectAdvert(ScriptRunner& r, const ScriptCommand& c) {
  const std::size_t n = c.argCount();
  const char* usage = "expect ad interstitial|rewarded|appopen|none [first|second]";
  if (n < 1 || n > 2 || (n == 2 && c.arg(1).text != "first" && c.arg(1).text != "second")) return r.Usage(c, usage);
  const std::optional<AdShow> shown = AdSimulation::Get().OnScreen();
  std::string found = "none";
  if (shown) {
    found = FormatWord(shown->format);
    // The network is added only when the script names one: an interstitial from the second network
    // is "interstitial second" for a two-word expectation and plain "interstitial" for a one-word
    // one.
    if (n == 2) found += shown->network == AdNetworkKind::Second ? " second" : " first";
  }
  const std::string expected = c.RestFrom(0);
  return found == expected ? Step::Next : r.Fail(c, "advert " + expected, found);
}

Step ExpectBanner(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 1 || (c.arg(0).text != "shown" && c.arg(0).text != "hidden"))
    return r.Usage(c, "expect banner shown|hidden");
  // One visible banner is enough for "shown"; "hidden" needs none to be visible.
  const std::string found = AdSimulation::Get().AnyBannerShown() ? "shown" : "hidden";
  return found == c.arg(0).text ? Step::Next : r.Fail(c, "banner " + c.arg(0).text, found);
}

// A grown-up reads the open gate's question and taps its digits on the pad; a
// wrong answer taps other digits.
ScriptTask<Step> AnswerGate(ScriptRunner& r, const ScriptCommand& c, bool correct) {
  if (c.argCount() != 0) co_return r.Usage(c, c.name());
  if (!ParentalGate::IsOpen()) co_return r.Error(c, "no parental gate is open");
  // A local copy, so changing the digits for a wrong answer leaves the gate's own question alone.
  std::vector<int> digits = ParentalGate::Question();
  if (!correct)
    for (int& digit : digits) digit = (digit + 1) % 10;
  // Digits are tapped in question order. For a wrong answer, 3 7 9 has become 4 8 0: each digit
  // differs, and the remainder keeps it within the keys 0 to 9.
  for (int digit : digits) {
    const std::string name = "Key" + std::to_string(digit);
    // Looked up again for each digit, since frames may pass during a tap and the pad can change
    // meanwhile.
    Node* key = Scene::FindActive(name);
    if (!key) co_return r.Error(c, "the parental gate has no active key \"" + name + "\"");
    // The path is copied before the wait because the key may no longer exist when the tap returns,
    // and the error message still needs it.
    const std::string path = key->Path();
    if (!co_await ScriptInputCommands::Tap(r, *key)) co_return r.Error(c, "the key \"" + path + "\" cannot be tapped");
  }
  co_return Step::Next;
}

Step SetSetting(ScriptRunner& r, const ScriptCommand& c) {
  if (c.argCount() != 2) return r.Usage(c, "setting KEY VALUE");
  Settings::Override(c.arg(0).text, c.arg(1).text);
  return Step::Next;
}

}  // namespace

// Commands that share a handler differ only in the flags their lambdas pass. For EndAdvert these
// are the kind of advert expected and whether the reward is earned: "ad reward" passes true, true,
// "ad skip" true, false and "ad close" false, false.
void ScriptAdCommands::Register(ScriptRunner& runner) {
  runner.AddCommand("ad unit", [](ScriptRunner& r, const ScriptCommand& c) { return SetOutcome(r, c, true); });
  runner.AddCommand("ad placement", [](ScriptRunner& r, const ScriptCommand& c) { return SetOutcome(r, c, false); });
  runner.AddCommand("ad reward", [](ScriptRunner& r, const ScriptCommand& c) { return EndAdvert(r, c, true, true); });
  runner.AddCommand("ad skip", [](ScriptRunner& r, const ScriptCommand& c) { return EndAdvert(r, c, true, false); });
  runner.AddCommand("ad close", [](ScriptRunner& r, const ScriptCommand& c) { return EndAdvert(r, c, false, false); });
  runner.AddCommand("ad background",
                    [](ScriptRunner& r, const ScriptCommand& c) { return ReportState(r, c, AppVisibility::Background); });
  runner.AddCommand("ad foreground",
                    [](ScriptRunner& r, const ScriptCommand& c) { return ReportState(r, c, AppVisibility::Foreground); });
  runner.AddCommand("ad clock", MoveClock);
  runner.AddCommand("expect ad", ExpectAdvert);
  runner.AddCommand("expect banner", ExpectBanner);
  runner.AddCommand("gate pass", [](ScriptRunner& r, const ScriptCommand& c) { return AnswerGate(r, c, true); });
  runner.AddCommand("gate fail", [](ScriptRunner& r, const ScriptCommand& c) { return AnswerGate(r, c, false); });
  runner.AddCommand("setting", SetSetting);
}

}  // namespace wd
