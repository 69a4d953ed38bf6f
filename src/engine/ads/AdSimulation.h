#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameWake.h"
#include "platform/ads/FirstAdNetwork.h"
#include "platform/ads/SecondAdNetwork.h"
#include "platform/core/Object.h"

namespace wd {

class Node;

// What a simulated network answers to a load of a unit id or placement.
enum class AdOutcome { Fill, Fail, Empty };
std::optional<AdOutcome> ParseAdOutcome(std::string_view text);

enum class AdNetworkKind { First, Second };

// A full-screen advert put on screen by either simulated network. `earned` runs
// when a rewarded advert's countdown ends; `closed` when the card goes away, with
// whether the reward was earned; `clicked` when the card's body is tapped.
struct AdShow {
  AdNetworkKind network = AdNetworkKind::First;
  AdFormat format = AdFormat::Interstitial;
  std::function<void()> earned;
  std::function<void(bool earned)> closed;
  std::function<void()> clicked;
};

// The desktop's stand-in for both ad networks: answers loads after a delay with the
// outcome configured per unit id or placement (assets/data/AdSimulation.json, changed
// by script commands), shows full-screen adverts as a card of our own art marked as
// an advert, and banners as a strip at the top or bottom of the canvas. Time moves
// with the frames (Tick), so headless runs are exact. Main thread only.
class AdSimulation {
 public:
  static AdSimulation& Get();

  // A new run of the app: the data file is read again, nothing is pending or shown.
  void StartRun();
  void Tick(double now);
  // Tells `wake` when the next action is due; a card on screen counts down every frame.
  void AddWakes(FrameWake& wake) const;
  double now() const { return now_; }
  // Runs `action` after the configured answer delay (0: at the next Tick).
  void AfterDelay(std::function<void()> action);
  void AfterSeconds(double seconds, std::function<void()> action);

  AdOutcome UnitOutcome(const std::string& unitId) const;
  AdOutcome PlacementOutcome(const std::string& placement) const;
  // Answers set by scripts; they outlast restarts of the app, as the network's own
  // behaviour does.
  void SetUnitOutcome(const std::string& unitId, AdOutcome outcome);
  void SetPlacementOutcome(const std::string& placement, AdOutcome outcome);
  bool IsRewardedPlacement(const std::string& placement) const { return rewardedPlacements_.count(placement) > 0; }

  // Full-screen adverts: false when one is already on screen.
  bool Show(AdShow show);
  bool Showing() const { return showing_.has_value(); }
  std::optional<AdShow> OnScreen() const { return showing_; }
  // The player watches the rewarded advert to the end (its countdown ends now).
  void Earn();
  // The advert on screen goes away (a rewarded one without the reward unless earned).
  void Close();

  // Banners: a strip of 640 x 100 canvas units, hidden until shown.
  std::uint64_t CreateBanner(AdPosition position, AdNetworkKind network, std::function<void()> clicked);
  bool BannerExists(std::uint64_t id) const { return banners_.count(id) > 0; }
  void SetBannerShown(std::uint64_t id, bool shown);
  void DestroyBanner(std::uint64_t id);
  bool AnyBannerShown() const;

  // Full-screen adverts of the first network that were shown or destroyed.
  std::set<std::uint64_t>& usedAds() { return usedAds_; }
  std::uint64_t NextId() { return ++lastId_; }

  // The second network's loaded placements and its one banner; a new run resets them.
  struct SecondBanner {
    std::uint64_t id = 0;
    std::string placement;
    bool loaded = false;
    bool wanted = false;
    SecondBannerShowOptions show;
  };
  std::set<std::string> loadedPlacements;
  SecondBanner secondBanner;

 private:
  struct Pending {
    double due;
    std::function<void()> action;
  };
  struct Banner {
    Ref<Node> node;
    std::function<void()> clicked;
  };

  void LoadDataFile();
  void BuildCard();
  void UpdateCard();
  void RemoveCard();

  double now_ = 0;
  double delay_ = 0.5;
  double closeAfter_ = 3;
  double rewardAfter_ = 5;
  AdOutcome fallback_ = AdOutcome::Fill;
  std::map<std::string, AdOutcome> units_;
  std::map<std::string, AdOutcome> placements_;
  std::map<std::string, AdOutcome> scriptUnits_;
  std::map<std::string, AdOutcome> scriptPlacements_;
  std::set<std::string> rewardedPlacements_;
  std::vector<Pending> pending_;
  std::optional<AdShow> showing_;
  double shownAt_ = 0;
  bool earned_ = false;
  Ref<Node> card_;
  std::map<std::uint64_t, Banner> banners_;
  std::set<std::uint64_t> usedAds_;
  std::uint64_t lastId_ = 0;
};

}  // namespace wd
