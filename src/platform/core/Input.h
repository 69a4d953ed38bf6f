#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace wd {

// Keyboard and pointer state of the current frame. Key names: "escape" (also the
// phone's back key). While a full-screen advert or the parental gate is on screen
// no key is down: they have them.
class Input {
 public:
  static bool GetKeyDown(std::string_view key);  // went down in this frame
  static bool pointerDown();                     // the pointer is held
  static Vec2 pointerPosition();                 // canvas units, x right, y up
  // Whether more than one finger is tracked. The engine follows one pointer either
  // way; the flag is kept for the front ends that could follow more (on by default,
  // for each run of the app).
  static void SetMultiTouchEnabled(bool enabled);
  static bool multiTouchEnabled();
};

}  // namespace wd
