/*
 * Decides whether two contact areas touch, each being a box or a circle placed by its node.
 * BoxCorners and CircleOf bring the shapes into world space on each call, so nothing is cached and
 * a moved node counts at once. Overlaps then picks the test for the pair of shapes; shapes that
 * just touch count as overlapping.
 */
#include "platform/physics/ContactArea2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

using Corners = std::array<Vec2, 4>;

// Corners go round the box, starting at the local minimum; the overlap tests take neighbouring
// entries as edges and rely on this order. boxScale works about the centre and leaves offset
// alone: a rect 100 wide with boxScale.x 0.5 reaches 25 to either side.
Corners BoxCorners(const ContactArea2D& area) {
  const Affine2D world = area.node().worldMatrix();
  const Rect r = area.node().localRect();
  const Vec2 c{r.x + r.w * 0.5f + area.offset.x, r.y + r.h * 0.5f + area.offset.y};
  const Vec2 h{r.w * 0.5f * area.boxScale.x, r.h * 0.5f * area.boxScale.y};
  return {world.Apply({c.x - h.x, c.y - h.y}), world.Apply({c.x + h.x, c.y - h.y}),
          world.Apply({c.x + h.x, c.y + h.y}), world.Apply({c.x - h.x, c.y + h.y})};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Projects both boxes on the axis and looks for a gap. The axis need not have unit length, because
// it stretches both projections equally.
bool SeparatedOn(Vec2 axis, const Corners& a, const Corners& b) {
  float minA = Dot(axis, a[0]), maxA = minA, minB = Dot(axis, b[0]), maxB = minB;
  for (int i = 1; i < 4; ++i) {
    minA = std::min(minA, Dot(axis, a[i]));
    maxA = std::max(maxA, Dot(axis, a[i]));
    minB = std::min(minB, Dot(axis, b[i]));
    maxB = std::max(maxB, Dot(axis, b[i]));
  }
  return maxA < minB || maxB < minA;
}

// Separating axis test: convex shapes are apart exactly when a gap shows along some edge normal.
// Opposite edges are parallel, so two edges per box are enough.
bool BoxesOverlap(const Corners& a, const Corners& b) {
  for (const Corners* box : {&a, &b})
    for (int i = 0; i < 2; ++i) {
      const Vec2 edge = (*box)[i + 1] - (*box)[i];
      if (SeparatedOn({-edge.y, edge.x}, a, b)) return false;
    }
  return true;
}

struct Circle {
  Vec2 center;
  float radius;
};

// A circle stays a circle under uneven scaling by taking the larger axis: radius 10 at scale (2,
// 1) becomes 20.
Circle CircleOf(const ContactArea2D& area) {
  const Affine2D world = area.node().worldMatrix();
  const Rect r = area.node().localRect();
  const Vec2 centre{r.x + r.w * 0.5f + area.offset.x, r.y + r.h * 0.5f + area.offset.y};
  const float scale = std::max(Vec2{world.a, world.b}.Length(), Vec2{world.c, world.d}.Length());
  return {world.Apply(centre), area.radius * scale};
}

bool CircleBoxOverlap(const Circle& circle, const Corners& box) {
  // In the box's own frame: axes from its edges.
  const Vec2 origin = box[0];
  const Vec2 ex = box[1] - box[0], ey = box[3] - box[0];
  const float lx = ex.Length(), ly = ey.Length();
  // A box with no width or height touches no circle; this also keeps the divisions below from
  // dividing by zero.
  if (lx <= 0 || ly <= 0) return false;
  const Vec2 ux = ex * (1 / lx), uy = ey * (1 / ly);
  const Vec2 d = circle.center - origin;
  // Clamping to the side lengths gives the box point nearest the centre. For a 10 x 4 box at the
  // origin and a centre at (13, 2) that is (10, 2), so a radius of 3 just touches.
  const float px = std::clamp(Dot(d, ux), 0.0f, lx), py = std::clamp(Dot(d, uy), 0.0f, ly);
  const Vec2 closest = origin + ux * px + uy * py;
  return (circle.center - closest).Length() <= circle.radius;
}

}  // namespace

// Some bound names differ from their members: "trigger" sets isTrigger and "body" sets
// physicsBody.
void ContactArea2D::Bind(ClassBinder<ContactArea2D>& b) {
  b.Field("shape", &ContactArea2D::shape)
      .Field("boxScale", &ContactArea2D::boxScale)
      .Field("offset", &ContactArea2D::offset)
      .Field("radius", &ContactArea2D::radius)
      .Field("trigger", &ContactArea2D::isTrigger)
      .Field("body", &ContactArea2D::physicsBody)
      .Field("simulated", &ContactArea2D::simulated);
}

bool ContactArea2D::participates() const { return isActiveAndEnabled() && !destroyed(); }

bool ContactArea2D::Overlaps(const ContactArea2D& other) const {
  if (shape == Shape::Circle && other.shape == Shape::Circle) {
    const Circle a = CircleOf(*this), b = CircleOf(other);
    return (a.center - b.center).Length() <= a.radius + b.radius;
  }
  if (shape == Shape::Circle) return CircleBoxOverlap(CircleOf(*this), BoxCorners(other));
  if (other.shape == Shape::Circle) return CircleBoxOverlap(CircleOf(other), BoxCorners(*this));
  return BoxesOverlap(BoxCorners(*this), BoxCorners(other));
}

}  // namespace wd
