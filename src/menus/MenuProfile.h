#pragma once
#include <span>
#include <string_view>

namespace wd {

// What sets one scene menu controller apart from the others of its family: the
// scene voices it plays when its scene starts, the label that ShowPopUpMessage
// writes its text into, the ceremony's confetti button that follows the sound
// switch, and whether it has the (empty) interstitial operations.
struct MenuProfile {
  struct Voice {
    std::string_view scene;  // the voice plays only in this scene
    std::string_view sound;  // a name of the sound manager's PlaySound
    float delay;
  };

  // Labels below "PopUps/PopUpMessage".
  static constexpr std::string_view kTitleLabel = "AnimationHolder/Body/HeaderHolder/TextHeader";
  static constexpr std::string_view kHeaderTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
  static constexpr std::string_view kMessageTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

  std::span<const Voice> voices{};
  std::string_view messageTextLabel = kHeaderTextLabel;
  std::string_view confettiButton{};  // below "Canvas"; empty: none
  bool interstitialOps = false;       // ShowStartInterstitial and ShowExitInterstitial
};

}  // namespace wd
