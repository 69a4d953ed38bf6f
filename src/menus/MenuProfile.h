#pragma once
#include <span>
#include <string_view>

namespace wd {

// What sets one scene menu controller apart from the others of its family: the
// steps of its start-up and their order, the scene voices, which child of
// "ButtonSound" is its off mark, the label that ShowPopUpMessage writes its text
// into, and the ceremony's confetti button that follows the sound switch.
struct MenuProfile {
  enum class Step {
    HomePopUps,      // home scene only: find the rate and more-games pop-ups
    DisableObjects,  // make every node of `disabledObjects` inactive
    RateCheck,       // home scene only: the rate prompt or the banner request
    SceneVoice,      // the voice of the scene, through the sound manager's delayed play
    SoundButton,     // the off mark of "ButtonSound" shows exactly while sound is off
    NoInternet,      // hide the no-internet pop-up and listen to its retry button
  };
  struct Voice {
    std::string_view scene;
    std::string_view sound;
    float delay;
  };

  // Labels below "PopUps/PopUpMessage".
  static constexpr std::string_view kTitleLabel = "AnimationHolder/Body/HeaderHolder/TextHeader";
  static constexpr std::string_view kHeaderTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
  static constexpr std::string_view kMessageTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

  std::span<const Step> startUp{};
  std::span<const Voice> voices{};
  int offMarkChild = 0;
  std::string_view messageTextLabel = kHeaderTextLabel;
  std::string_view confettiButton{};  // below "Canvas"; empty: none
};

}  // namespace wd
