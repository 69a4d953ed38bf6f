#pragma once
#include <string_view>

namespace wd {

// How a game controller counts the ad occasion when it leaves its scene, applied
// by SceneTransition::Leave between the transition's wait and the load:
// - for "HomeScene": nothing;
// - for "MapScene": GlobalVariables::mapInterstitialCalledTimes grows by one, then
//   the interstitial step runs as `mapStep` says, and `logLine` is logged when
//   the new count is even;
// - for any other scene: the step runs when `stepForOtherTargets`, and the log line
//   is logged when `logForOtherTargets`.
struct LeaveRule {
  enum class MapStep { Always, OnEvenCount, Never };

  MapStep mapStep = MapStep::Always;
  bool stepForOtherTargets = true;
  std::string_view logLine;
  bool logForOtherTargets = false;

  // The rules of the six game controllers.
  static const LeaveRule kSpaSalon;
  static const LeaveRule kMakeUpSalon;
  static const LeaveRule kBrideDressUp;
  static const LeaveRule kGroomDressUp;
  static const LeaveRule kCakeMaker;
  static const LeaveRule kWeddingCeremony;
};

inline constexpr LeaveRule LeaveRule::kSpaSalon{MapStep::Always, true, "SHow Intertial", true};
inline constexpr LeaveRule LeaveRule::kMakeUpSalon = kSpaSalon;
inline constexpr LeaveRule LeaveRule::kBrideDressUp = kSpaSalon;
inline constexpr LeaveRule LeaveRule::kGroomDressUp{MapStep::OnEvenCount, true, "SHow Intertial", true};
inline constexpr LeaveRule LeaveRule::kCakeMaker{MapStep::Always, true, "ADs Showing", false};
inline constexpr LeaveRule LeaveRule::kWeddingCeremony{MapStep::Never, false, "SHow Intertial", false};

}  // namespace wd
