#pragma once
#include <string_view>

namespace wd {

class Node;

// Looks nodes up among the active nodes of the scene, wherever they sit: the first
// segment of `path` is the first active node of that name (breadth-first), the
// rest a path below it whose nodes are all active ("PopUps/PopUpRate" finds
// "Canvas/PopUps/PopUpRate"). Null, silently, when there is none.
class ActiveNodes {
 public:
  static Node* Find(std::string_view path);
};

}  // namespace wd
