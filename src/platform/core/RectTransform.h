#pragma once
#include "platform/core/Affine2D.h"
#include "platform/core/Math.h"

namespace wd {

// Layout of a node inside its parent's rectangle, with the usual UI semantics:
// - anchorMin/anchorMax are fractions of the parent's rectangle (equal: a point anchor);
// - the node's size is (anchorMax - anchorMin) * parentSize + sizeDelta, so with
//   stretched anchors sizeDelta is an inset (0, 0 fills the anchored area);
// - the pivot (fractions of the node's own size) sits at the anchor reference point
//   lerp(anchorMin, anchorMax, pivot) of the parent plus anchoredPosition;
// - then the node is rotated about its pivot by rotationZ (degrees, counter-clockwise)
//   and scaled by localScale.
// Coordinates are canvas units, x to the right, y up.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  float z = 0;
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  float rotationZ = 0;

  Vec2 Size(Vec2 parentSize) const {
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
  }
  // The anchor reference point in the parent's local space; the parent's rectangle
  // starts at parentMin and has parentSize.
  Vec2 AnchorReference(Vec2 parentMin, Vec2 parentSize) const {
    return parentMin + (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
  }
  Vec2 LocalPosition(Vec2 parentMin, Vec2 parentSize) const {
    return AnchorReference(parentMin, parentSize) + anchoredPosition;
  }
  Affine2D LocalMatrix(Vec2 parentMin, Vec2 parentSize) const {
    return Affine2D::Make(LocalPosition(parentMin, parentSize), rotationZ, {localScale.x, localScale.y});
  }
  // The node's own rectangle in its local space (the pivot at the origin).
  Rect LocalRect(Vec2 parentSize) const {
    const Vec2 size = Size(parentSize);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
};

}  // namespace wd
