#include "platform/render/Camera.h"

#include "engine/core/World.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

Camera* FirstActiveCamera(const Node& node) {
  if (!node.activeSelf()) return nullptr;
  for (const auto& c : node.components())
    if (auto* camera = dynamic_cast<Camera*>(c.get()); camera && camera->enabled()) return camera;
  for (const auto& child : node.children())
    if (Camera* found = FirstActiveCamera(*child)) return found;
  return nullptr;
}

}  // namespace

Camera* Camera::main() {
  if (World* world = World::Current())
    for (const auto& root : world->roots())
      if (Camera* camera = FirstActiveCamera(*root)) return camera;
  // Never freed: it outlives every world and the object table it is registered in.
  static Camera* const builtIn = new Camera();
  return builtIn;
}

}  // namespace wd
