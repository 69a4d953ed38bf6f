#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

class Node;
template <class C>
class ClassBinder;

// Scrolls `content` inside `viewport` (default: the scroll view's own node) by
// dragging along the enabled axes: the content follows the pointer from where it was
// pressed. Released with `inertia`, it glides on and slows down. The content is kept
// covering the viewport: `elastic` lets it be pulled past an edge with resistance and
// springs it back; otherwise it stops at the edge. Content smaller than the viewport
// rests where its pivot puts it (a left pivot: at the left edge). Content with a
// BoxLayout is laid out before its bounds are measured. The viewport usually has a
// RectMask and a raycast-target graphic, so that drags between items are caught too.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<Node> content;
  Ref<Node> viewport;
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  bool elastic = true;

  static void Bind(ClassBinder<ScrollView>& b);

  // 0: the content's left edge at the viewport's left; 1: its right edge at the
  // viewport's right; 0 when the content is not wider than the viewport. Values
  // outside 0..1 move the content past an edge (clamped or sprung back in Update).
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  // The same upwards: 0 with the content's bottom edge at the viewport's bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Node& View() const;
  Rect ViewRect() const;
  // The content's bounds in the viewport's space, laid out first.
  Rect ContentBounds() const;
  // The movement (viewport space) that brings the content back within bounds.
  Vec2 Offset() const;
  void MoveContent(Vec2 viewDelta);
  Vec2 ViewToContentParent(Vec2 viewDelta) const;
  Vec2 ToView(Vec2 canvasPoint) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  void Settle(float dt);

  bool dragging_ = false;
  Vec2 pointerStart_;        // viewport space
  Vec2 contentStart_;        // the content's anchored position when the drag began
  Vec2 velocity_;            // viewport units per second
  Vec2 lastContentPosition_; // viewport space, for the velocity
};

}  // namespace wd
