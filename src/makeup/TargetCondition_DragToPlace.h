#pragma once
#include "makeup/TargetConditionBase.h"

namespace wd {

// Done as soon as the item touches the target: always driven on contact enter.
class TargetCondition_DragToPlace : public TargetConditionBase {
 public:
  static void Bind(ClassBinder<TargetCondition_DragToPlace>& b) {}

  void Start() override;
  void TargetCondition() override;
};

}  // namespace wd
