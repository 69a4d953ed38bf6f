#pragma once

namespace wd {

class Node;

// What a chooser button shows and plays when the player picks it.
class ChooserFeedback {
 public:
  // The sparkle of the button's sibling "Particle" (that effect only, not the
  // effects below it) and the button click.
  static void Picked(const Node& button);
  // The sound manager's button click, when there is a sound manager. Played on the
  // source directly: while sound is off the source is muted.
  static void PlayButtonClick();
};

}  // namespace wd
