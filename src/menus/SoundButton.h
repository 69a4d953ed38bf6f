#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wd {

class Node;
template <class C>
class ClassBinder;

// On the sound button "ButtonSound": its off mark shows while sound is off. The
// button's click switches sound through the scene menu controller's ToggleSound,
// which flips the mark.
//
//   Start   the off mark is active exactly when the sound manager's `soundOn` is 0.
class SoundButton : public Component {
 public:
  static constexpr const char* kName = "ButtonSound";

  Ref<Node> offMark;  // a child of the button, chosen by the scene

  static void Bind(ClassBinder<SoundButton>& b);
  // The sound button among the active nodes; null when there is none.
  static SoundButton* Active();

  void FlipOffMark();

  void Start() override;
};

}  // namespace wd
