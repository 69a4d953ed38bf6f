#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wd {

template <class C>
class ClassBinder;

// The view onto the world. The world is the canvas (Canvas.h) and the front end
// turns window pixels into canvas units, so screen and world points are the same
// in x and y; z passes through (a screen point's z is its depth in front of the camera).
class Camera : public Component {
 public:
  static void Bind(ClassBinder<Camera>& b) {}

  // The first active and enabled camera of the world in tree order, or a built-in
  // camera when the scene has none: never null.
  static Camera* main();

  Vec3 ScreenToWorldPoint(Vec3 screen) const { return screen; }
  Vec3 WorldToScreenPoint(Vec3 world) const { return world; }
};

}  // namespace wd
