#pragma once
#include <functional>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"

namespace wd {

class Node;

// The scene's shared yes-or-no dialog "PopUps/PopUpDialog" below "Canvas". A user
// keeps one, calls Find() when its scene starts and Ask() for each question. Ask
// replaces only the Yes listeners that code added, so the scene's own bindings
// (closing the dialog on Yes and No) stay; the No button gets no listener from code.
class PopUpDialog {
 public:
  static constexpr std::string_view kDialog = "PopUps/PopUpDialog";
  static constexpr std::string_view kYesButton = "AnimationHolder/Body/ButtonsHolder/ButtonYes";
  static constexpr std::string_view kNoButton = "AnimationHolder/Body/ButtonsHolder/ButtonNo";
  static constexpr std::string_view kTextLabel = "AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
  static constexpr std::string_view kTitleLabel = "AnimationHolder/Body/HeaderHolder/TextHeader";

  // Finds the dialog and its buttons and labels below "Canvas"; false, with the
  // missing part logged, when one is missing.
  bool Find();
  // Fills the dialog with `title` and `text` and shows it through the "Canvas" menu
  // controller; Yes runs `onYes`.
  void Ask(std::string_view title, std::string_view text, std::function<void()> onYes);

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
