#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace wd {

class Node;

// The highest point a dragged item may reach: the world height of a limit node
// (for the salon tools the node "TopLimit" under the root "Canvas", for the
// ceremony's couple the node its DragCouple names). Items follow the finger
// sideways at any height but never rise above it.
class DragTopLimit {
 public:
  static constexpr std::string_view kPath = "TopLimit";

  // The limit node of the running scene; when it is missing, `missing` is logged as an
  // error (no limit then).
  static Node* Find(std::string_view missing = "DragTopLimit: no \"Canvas/TopLimit\"; dragged items may go anywhere");
  // The world point under a screen point (the main camera's view), its height
  // clamped to `limit`'s world height when there is a limit; z is 0.
  static Vec3 WorldPoint(Vec2 screen, const Node* limit);
};

}  // namespace wd
