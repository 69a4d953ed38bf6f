/*
 * Finds a node by a path: Scene::FindActive gets the part before the first slash, the rest is
 * looked up below that node, and an inactive result gives null.
 */
#include "menus/ActiveNodes.h"

#include <string>

#include "platform/Node.h"
#include "platform/Scene.h"

namespace wd {

Node* ActiveNodes::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  Node* first = Scene::FindActive(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  Node* found = first->FindOrNull(path.substr(slash + 1));
  return found && found->activeInHierarchy() ? found : nullptr;
}

}  // namespace wd
