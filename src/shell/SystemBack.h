#pragma once
#include "platform/core/Component.h"

namespace wd {

// The back key of the chooser scenes: one level up, through the transition.
// "GirlChoose" goes to "HomeScene", "MapScene" to "GirlChoose", "GroomChoose" to
// "MapScene"; in any other scene the key does nothing here.
class SystemBack : public Component {
 public:
  void Update() override;
};

}  // namespace wd
