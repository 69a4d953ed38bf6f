#pragma once
#include <functional>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/core/Object.h"
#include "platform/render/Text.h"

namespace wd {

class Component;
class Node;

// The shared "watch a video to unlock" dialog "PopUps/PopUpDialog" below the
// scene's "Canvas", as the game controllers use it for their locked items. A
// controller keeps one, calls Find() when its scene starts and Show() for each
// tap on a locked item. Show replaces only the Yes listeners that code added, so
// the scene's own bindings (closing the dialog on Yes and No) stay; the No button
// gets no listener from code.
class RewardedUnlockDialog {
 public:
  static constexpr std::string_view kDialog = "PopUps/PopUpDialog";
  static constexpr std::string_view kYesButton = "AnimationHolder/Body/ButtonsHolder/ButtonYes";
  static constexpr std::string_view kNoButton = "AnimationHolder/Body/ButtonsHolder/ButtonNo";
  static constexpr std::string_view kTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
  static constexpr std::string_view kTitleLabel = "AnimationHolder/Body/HeaderHolder/TextHeader";
  static constexpr std::string_view kTitle = "Watch video ad?";
  static constexpr std::string_view kText = "Watch video ad to unlock item?";

  // Finds the dialog and its buttons and labels below "Canvas"; false, with the
  // missing part logged, when one is missing.
  bool Find();
  // Fills the dialog and shows it through the "Canvas" menu controller. Yes starts
  // a RewardedRequest for `owner` that runs `onRewarded` when the reward is earned.
  void Show(const Component& owner, std::function<void()> onRewarded);

  Node* dialog() const { return dialog_.get(); }
  Button* yesButton() const { return yes_.get(); }
  Button* noButton() const { return no_.get(); }

 private:
  Ref<Node> dialog_;
  Ref<Button> yes_;
  Ref<Button> no_;
  Ref<Text> text_;
  Ref<Text> title_;
};

}  // namespace wd
