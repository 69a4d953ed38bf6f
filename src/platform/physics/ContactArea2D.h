#pragma once
#include "platform/core/Component.h"
#include <span>

#include "platform/core/Math.h"

namespace wd {

template <class C>
class ClassBinder;

// A 2D contact area on a node: a box (the node's rectangle scaled by `boxScale`,
// moved by `offset`) or a circle (radius in canvas units, scaled with the node).
// Contacts are found after each fixed step between enabled areas on active nodes
// of which at least one has `physicsBody` on and simulated. Each pair sends
// OnContactEnter once, OnContactStay every step while touching (starting with the
// step after enter) and OnContactExit when it stops touching or one side is disabled,
// deactivated or destroyed, to every component of both nodes.
class ContactArea2D : public Component {
 public:
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 boxScale{1, 1};
  Vec2 offset;
  float radius = 50;
  bool isTrigger = true;
  // The node carries a 2D physics body (kinematic: it moves with the node).
  bool physicsBody = false;
  // Whether that body takes part in the simulation.
  bool simulated = true;

  static void Bind(ClassBinder<ContactArea2D>& b);

  bool Overlaps(const ContactArea2D& other) const;
  bool participates() const;
  void SetSimulated(bool on) { simulated = on; }
};

inline auto EnumNames(ContactArea2D::Shape) {
  static constexpr const char* names[] = {"box", "circle"};
  return std::span<const char* const>(names);
}

}  // namespace wd
