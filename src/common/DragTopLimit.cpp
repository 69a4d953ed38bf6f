/*
 * Turns a finger position into a world position that stops at a limit node's height; WorldPoint
 * accepts Find's null result and then leaves the height free.
 */
#include "common/DragTopLimit.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace wd {

Node* DragTopLimit::Find(std::string_view missing) {
  Node* canvas = Scene::Root("Canvas");
  Node* limit = canvas ? canvas->FindOrNull(kPath) : nullptr;
  if (!limit) Log::Error(missing);
  return limit;
}

Vec3 DragTopLimit::WorldPoint(Vec2 screen, const Node* limit) {
  Vec3 world = Camera::main()->ScreenToWorldPoint({screen, 0});
  // With the limit at 3, a height of 5 becomes 3 and one of 2 stays 2.
  if (limit) world.y = std::min(world.y, limit->position().y);
  return {world.x, world.y, 0};
}

}  // namespace wd
