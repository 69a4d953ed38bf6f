/*
 * Splits a node's transform into the centre, size, rotation and flips that a draw command can
 * hold, and tests points against the node's rectangle.
 */
#include "platform/render/Graphic.h"

#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

WorldQuad WorldQuad::Of(const Affine2D& world, const Rect& local) {
  WorldQuad q;
  q.center = world.Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
  const Vec2 xAxis{world.a, world.b};
  const Vec2 yAxis{world.c, world.d};
  float sx = xAxis.Length(), sy = yAxis.Length();
  // A mirrored transform (negative determinant) is drawn as a horizontal flip.
  const float det = world.a * world.d - world.b * world.c;
  q.rotation = world.RotationDegrees();
  if (det < 0) q.flipX = true;
  q.size = {local.w * sx, local.h * sy};
  // Sizes must end up positive, so a negative one becomes a flip. It toggles rather than sets,
  // because a mirrored transform and a negative width cancel out.
  if (q.size.x < 0) {
    q.size.x = -q.size.x;
    q.flipX = !q.flipX;
  }
  if (q.size.y < 0) {
    q.size.y = -q.size.y;
    q.flipY = !q.flipY;
  }
  return q;
}

void Graphic::Bind(ClassBinder<Graphic>& b) {
  b.Field("color", &Graphic::color).Field("raycast", &Graphic::raycastTarget);
}

bool Graphic::Hit(Vec2 point) const { return node().ContainsWorldPoint(point); }

}  // namespace wd
