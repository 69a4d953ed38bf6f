#pragma once
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// Makes its node and the node's subtree draw in their own sort order: every node
// draws in the order of its nearest overriding ancestor (0 without one); higher
// orders draw on top, equal orders keep tree order. Pointer hits follow draw order.
class SortingOverride : public Component {
 public:
  bool overrideSorting = true;
  int sortingOrder = 0;

  static void Bind(ClassBinder<SortingOverride>& b);
};

}  // namespace wd
