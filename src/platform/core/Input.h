#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace wd {

// Keyboard and pointer state of the current frame. Key names: "escape" (also the
// phone's back key).
class Input {
 public:
  static bool GetKeyDown(std::string_view key);  // went down in this frame
  static bool pointerDown();                     // the pointer is held
  static Vec2 pointerPosition();                 // canvas units, x right, y up
};

}  // namespace wd
