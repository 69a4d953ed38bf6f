#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

class Tool;

// A piece of a salon tool that the finger can also drag on its own (a cucumber slice,
// the nose bandage): it follows the pointer (z 0, no top limit) and, when the finger
// lifts, goes back to where the drag began and hides.
class DraggedPiece : public Component, public DragHandler {
 public:
  // The tool's drop step for a carried piece: the piece goes back out of sight.
  static void HideCarried(Tool& tool);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  // Called when its own drag begins, after startPos is stored.
  virtual void PieceDragBegan() {}

 private:
  Vec3 startPos;  // world position when its own drag began
};

}  // namespace wd
