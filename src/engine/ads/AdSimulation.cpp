/*
 * Plays the part of the ad networks with test adverts: it answers what a unit or placement should
 * yield, delays actions, and shows a full-screen card or banners built from prefabs. Time comes
 * from Tick, which stores the current time, runs the actions that are due and refreshes the card.
 * One full-screen advert can run at a time, from Show through an optional Earn to Close, while
 * banners live beside it under their own ids. Outcomes set by script are kept apart from those of
 * the data file so that they survive StartRun.
 */
#include "engine/ads/AdSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"

namespace wd {
namespace {

constexpr const char* kDataFile = "data/AdSimulation.json";
constexpr const char* kCardPrefab = "prefabs/AdvertCard.json";
constexpr const char* kBannerPrefab = "prefabs/AdvertBanner.json";
// The banner's centre: 70 units from its edge of the canvas, so the strip spans
// 20..120 units, inside the 140 units that scenes keep free of controls.
constexpr float kBannerCentreFromEdge = 70;

const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial advert";
    case AdFormat::Rewarded: return "Rewarded advert";
    case AdFormat::AppOpen: return "Welcome-back advert";
  }
  return "";
}

const char* NetworkTitle(AdNetworkKind network) {
  return network == AdNetworkKind::First ? "First ad network - test advert" : "Second ad network - test advert";
}

// A missing root, node or label is passed over silently, so a card whose prefab lacks one of these
// parts still works with the rest.
void SetText(Node* root, std::string_view path, std::string text) {
  if (Node* node = root ? root->FindOrNull(path) : nullptr)
    if (auto* label = node->GetComponent<Text>()) label->SetText(std::move(text));
}

Node* InstantiatePrefab(const char* path) {
  PrefabPtr prefab = Assets::LoadPrefab(path);
  if (!prefab || !prefab->root()) {
    Log::Error(std::string("Ad simulation: cannot load ") + path);
    return nullptr;
  }
  Node* node = Node::Instantiate(*prefab->root(), nullptr);
  node->MarkPersistent();
  return node;
}

void OnClick(Node* root, std::string_view path, std::function<void()> action) {
  if (Node* node = root ? root->FindOrNull(path) : nullptr)
    if (auto* button = node->GetComponent<Button>()) button->onClick.AddListener(std::move(action));
}

}  // namespace

// The match is exact and lower case: "fill" is accepted, "Fill" is not, and the caller decides
// what an unknown word means.
std::optional<AdOutcome> ParseAdOutcome(std::string_view text) {
  if (text == "fill") return AdOutcome::Fill;
  if (text == "fail") return AdOutcome::Fail;
  if (text == "empty") return AdOutcome::Empty;
  return std::nullopt;
}

AdSimulation& AdSimulation::Get() {
  static AdSimulation simulation;
  return simulation;
}

// Assigning a fresh object over this one drops queued actions, banners and the running advert's
// state in one go. The script outcomes are carried across and laid over the data file's last, so
// they win when both name the same unit or placement.
void AdSimulation::StartRun() {
  AdSimulation next;
  next.lastId_ = lastId_;  // ids stay unique across runs of one process
  next.scriptUnits_ = std::move(scriptUnits_);
  next.scriptPlacements_ = std::move(scriptPlacements_);
  *this = std::move(next);
  LoadDataFile();
  for (const auto& [id, outcome] : scriptUnits_) units_[id] = outcome;
  for (const auto& [name, outcome] : scriptPlacements_) placements_[name] = outcome;
}

// Written twice on purpose: units_ makes the outcome count at once, and scriptUnits_ lets the next
// StartRun apply it again.
void AdSimulation::SetUnitOutcome(const std::string& unitId, AdOutcome outcome) {
  units_[unitId] = scriptUnits_[unitId] = outcome;
}

void AdSimulation::SetPlacementOutcome(const std::string& placement, AdOutcome outcome) {
  placements_[placement] = scriptPlacements_[placement] = outcome;
}

void AdSimulation::LoadDataFile() {
  if (!Assets::Exists(kDataFile)) return;  // the defaults: every advert fills after 0.5 s
  Json data;
  std::string error;
  if (!Assets::ReadJson(kDataFile, data, &error) || !data.is_object()) {
    Log::Error("Ad simulation: " + (error.empty() ? std::string(kDataFile) + " is not an object" : error) +
               "; every advert fills after 0.5 s");
    return;
  }
  // A missing, non-numeric or negative value keeps the default, so a delay of -1 in the file
  // leaves the delay as it was.
  auto number = [&](const char* key, double def) {
    const auto it = data.find(key);
    return it != data.end() && it->is_number() && *it >= 0 ? it->get<double>() : def;
  };
  delay_ = number("delay", delay_);
  // An advert without a reward can be closed after five seconds at the latest: 30 in the file
  // becomes 5. The wait for a reward has no such cap.
  closeAfter_ = std::min(number("closeAfter", closeAfter_), 5.0);
  rewardAfter_ = number("rewardAfter", rewardAfter_);
  // Entries are merged one by one, so a bad word is logged and skipped without losing its
  // neighbours.
  auto outcomes = [&](const char* key, std::map<std::string, AdOutcome>& into) {
    const auto it = data.find(key);
    if (it == data.end() || !it->is_object()) return;
    for (const auto& [id, value] : it->items()) {
      std::optional<AdOutcome> outcome = value.is_string() ? ParseAdOutcome(value.get<std::string>()) : std::nullopt;
      if (outcome) into[id] = *outcome;
      else Log::Error("Ad simulation: \"" + id + "\" in " + kDataFile + " is not fill, fail or empty");
    }
  };
  outcomes("units", units_);
  outcomes("placements", placements_);
  if (const auto it = data.find("default"); it != data.end() && it->is_string())
    fallback_ = ParseAdOutcome(it->get<std::string>()).value_or(AdOutcome::Fill);
  if (const auto it = data.find("rewardedPlacements"); it != data.end() && it->is_array())
    for (const auto& name : *it)
      if (name.is_string()) rewardedPlacements_.insert(name.get<std::string>());
}

void AdSimulation::Tick(double now) {
  now_ = now;
  // Actions may queue further actions; those wait for a later tick.
  std::vector<Pending> due;
  // The partition is stable, so due actions run in the order they were queued, not by due time: at
  // time 3, one queued first for 2.5 runs before one queued later for 1.0. They leave pending_
  // before any runs, because an action that queues another may reallocate that vector.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  for (Pending& p : due) p.action();
  // Comes after the actions, so an advert that one of them has just opened or closed is seen in
  // its new state.
  if (showing_) UpdateCard();
}

// Queued actions need a wake at their due time, but a running advert asks for the very next frame
// to keep its countdown moving.
void AdSimulation::AddWakes(FrameWake& wake) const {
  for (const Pending& p : pending_) wake.WakeAt(p.due);
  if (showing_) wake.RequestNextFrame();
}

void AdSimulation::AfterDelay(std::function<void()> action) { AfterSeconds(delay_, std::move(action)); }

// Counts from the time of the latest Tick, not from a clock read here; even zero seconds waits for
// a Tick.
void AdSimulation::AfterSeconds(double seconds, std::function<void()> action) {
  pending_.push_back({now_ + seconds, std::move(action)});
}

AdOutcome AdSimulation::UnitOutcome(const std::string& unitId) const {
  const auto it = units_.find(unitId);
  return it == units_.end() ? fallback_ : it->second;
}

AdOutcome AdSimulation::PlacementOutcome(const std::string& placement) const {
  const auto it = placements_.find(placement);
  return it == placements_.end() ? fallback_ : it->second;
}

// A refusal leaves the running advert and its callbacks untouched. The start time and the reward
// flag must be set before BuildCard, which already draws the countdown from them.
bool AdSimulation::Show(AdShow show) {
  if (showing_) return false;
  showing_ = std::move(show);
  shownAt_ = now_;
  earned_ = false;
  BuildCard();
  return true;
}

void AdSimulation::BuildCard() {
  Node* card = InstantiatePrefab(kCardPrefab);
  card_ = card;
  if (!card) return;
  SetText(card, "Frame/Body/Format", FormatTitle(showing_->format));
  SetText(card, "Frame/Network", NetworkTitle(showing_->network));
  OnClick(card, "Frame/ButtonClose", [] { AdSimulation::Get().Close(); });
  OnClick(card, "Frame/Body", [] {
    AdSimulation& sim = AdSimulation::Get();
    if (sim.showing_ && sim.showing_->clicked) sim.showing_->clicked();
  });
  UpdateCard();
}

void AdSimulation::UpdateCard() {
  const bool rewarded = showing_->format == AdFormat::Rewarded;
  const double wait = rewarded ? rewardAfter_ : closeAfter_;
  // With a wait of 5, shown at 10 and now at 12.3, 2.7 seconds are left and the countdown rounds
  // up to 3, so it does not read 0 while time remains.
  const double left = wait - (now_ - shownAt_);
  // Stands before the card check so that the reward is earned even without a card. The card is
  // fetched afterwards because the callback may close the advert, which clears card_.
  if (rewarded && !earned_ && left <= 0) Earn();
  Node* card = card_.get();
  if (!card) return;
  const bool closable = left <= 0 || earned_;
  if (Node* close = card->FindOrNull("Frame/ButtonClose")) close->SetActive(closable);
  const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0)));
  std::string countdown;
  if (rewarded) countdown = earned_ ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s";
  else if (!closable) countdown = "You can close this advert in " + std::to_string(seconds) + " s";
  SetText(card, "Frame/Countdown", countdown);
}

// Pays at most once per advert: the flag is set before the callback, so a nested call returns at
// the guard.
void AdSimulation::Earn() {
  if (!showing_ || showing_->format != AdFormat::Rewarded || earned_) return;
  earned_ = true;
  if (showing_->earned) showing_->earned();
}

void AdSimulation::Close() {
  if (!showing_) return;
  // The advert is moved out and cleared before its callback runs, so the callback can show the
  // next advert at once instead of being refused.
  AdShow ended = std::move(*showing_);
  showing_.reset();
  RemoveCard();
  if (ended.closed) ended.closed(earned_);
}

void AdSimulation::RemoveCard() {
  if (Node* card = card_.get()) card->Destroy();
  card_ = nullptr;
}

// Returns a valid id even when the prefab cannot be loaded; such a banner has no node, and showing
// or destroying it does nothing on screen. A new banner starts hidden until SetBannerShown.
std::uint64_t AdSimulation::CreateBanner(AdPosition position, AdNetworkKind network, std::function<void()> clicked) {
  const std::uint64_t id = NextId();
  Node* node = InstantiatePrefab(kBannerPrefab);
  if (node) {
    RectTransform& rect = node->rect();
    // Anchors run from 0 at the bottom to 1 at the top, so a top banner is moved down by 70 units
    // and a bottom one up by 70.
    const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
    rect.anchorMin = {0.5f, edge};
    rect.anchorMax = {0.5f, edge};
    rect.anchoredPosition = {0, position == AdPosition::Top ? -kBannerCentreFromEdge : kBannerCentreFromEdge};
    SetText(node, "Network", NetworkTitle(network));
    node->SetActive(false);
    // The click holds the id instead of the entry, so a click that arrives after DestroyBanner
    // finds nothing and is ignored.
    OnClick(node, "", [id] {
      AdSimulation& sim = AdSimulation::Get();
      const auto it = sim.banners_.find(id);
      if (it != sim.banners_.end() && it->second.clicked) it->second.clicked();
    });
  }
  banners_[id] = Banner{node, std::move(clicked)};
  return id;
}

void AdSimulation::SetBannerShown(std::uint64_t id, bool shown) {
  const auto it = banners_.find(id);
  if (it == banners_.end()) return;
  if (Node* node = it->second.node.get()) node->SetActive(shown);
}

void AdSimulation::DestroyBanner(std::uint64_t id) {
  const auto it = banners_.find(id);
  if (it == banners_.end()) return;
  if (Node* node = it->second.node.get()) node->Destroy();
  banners_.erase(it);
}

// An entry whose node failed to load or is gone counts as hidden.
bool AdSimulation::AnyBannerShown() const {
  return std::any_of(banners_.begin(), banners_.end(), [](const auto& entry) {
    const Node* node = entry.second.node.get();
    return node && node->activeSelf();
  });
}

}  // namespace wd
