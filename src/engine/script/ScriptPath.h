#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace wd {

class Node;

// A node path written in a script:
//   "Canvas/PopUps/PopUpDialog"  from a scene root, inactive nodes included;
//   "@ButtonYes"                 the first active node of that name (breadth-first
//                                over the active tree, as Scene::FindActive);
//   "@PopUpDialog/Body/Title"    a path below that node;
//   "#N" as a segment            child N (#-1 the last); first, it selects root N.
class ScriptPath {
 public:
  // Nullopt with a message when the path is malformed (an empty segment, "#" not
  // followed by an integer, "@" without a name).
  static std::optional<ScriptPath> Parse(std::string_view text, std::string* error);

  // The node in the running world, or null.
  Node* Resolve() const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool firstActive_ = false;
  std::string first_;  // the root (or @) segment
  std::string rest_;   // the segments below it, "" for none
};

}  // namespace wd
