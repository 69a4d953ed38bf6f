#pragma once
#include <ostream>

namespace wd {

// Writes a Markdown reference of every registered component type: its base, its
// fields with their kinds, its bindable operations with their argument kinds and
// the node paths it requires. `weddingday --list-components` prints it; the copy in
// docs/components.md is made with it.
class ComponentReference {
 public:
  static void Write(std::ostream& out);
};

}  // namespace wd
