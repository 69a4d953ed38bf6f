#pragma once
#include "platform/core/Math.h"

namespace wd {

// The canvas every scene is laid out on: a phone held upright, measured in canvas
// units with x to the right and y up from the bottom-left corner. The front end
// scales it to fit the window; the headless target draws it one pixel a unit.
struct Canvas {
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;
  static constexpr Vec2 kSize{kWidth, kHeight};
  // Every point a player can touch, edges included.
  static constexpr bool Contains(Vec2 p) { return p.x >= 0 && p.x <= kWidth && p.y >= 0 && p.y <= kHeight; }
};

}  // namespace wd
