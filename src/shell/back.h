#pragma once
#include "platform/core/Component.h"

namespace wd {

// A small button component (the class keeps the program's lowercase name): when
// its scene starts it listens to the Button on its own node, and a click loads
// "GirlChoose" at once, without transition or ad.
class back : public Component {
 public:
  void Start() override;
};

}  // namespace wd
