#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

class Animator;
class Node;
template <class C>
class ClassBinder;

// On the ceremony's couple (the node holding the bride, the groom and the cake):
// the player drags them around the screen and they ease after the finger.
//
//   drag begin  closes the button bar (its trigger "Close") and remembers the node
//   drag        the finger's world point, never above `topDragLimit`, is the target
//   Update      while dragged, the node moves a tenth of the way to the target in
//               x and y (z stays); it stops where it is when the drag ends
//   drag end    forgets the node and clears a still pending "Close"; the bar is not
//               reopened
class DragCouple : public Component, public DragHandler {
 public:
  // The button bar below "Canvas", whose animation closes on the trigger "Close".
  static constexpr std::string_view kButtonBar = "InterfaceHolder/MenuHolder/AnimationHolder/ButtonsHolder/AnimationHolder";
  static constexpr const char* kClose = "Close";

  Ref<Node> topDragLimit;  // its height is the highest point of the drag
  Vec3 position;           // the drag target, world coordinates

  static void Bind(ClassBinder<DragCouple>& b);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Update() override;

 private:
  Animator* ButtonBar() const;

  Ref<Node> objectBeingDraged;  // the node being dragged; empty between drags
};

}  // namespace wd
