#pragma once
#include "platform/core/Math.h"

namespace wd {

// A pointer (mouse or touch) event in canvas units (x right, y up).
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the previous event
};

// Components implement these to receive pointer input. The pointer goes to the
// topmost hit node (the last drawn raycast target under the point) and from there
// up the tree to the first node with a component that handles that kind of event.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) {}
};

// A click is a press and release over the same handler without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the pressed pointer has moved more than the drag threshold;
// from then on the press is no click. Drag and end-drag go to the handler that began.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

}  // namespace wd
