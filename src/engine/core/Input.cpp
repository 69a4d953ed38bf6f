/*
 * Answers input questions from the current World, which holds the state. With no world, keys and
 * pointer read as up, the position as a default Vec2 and multi-touch as enabled, and setting
 * multi-touch has no effect.
 */
#include "platform/core/Input.h"

#include <string>

#include "engine/ui/PointerRouter.h"
#include "engine/core/World.h"

namespace wd {

bool Input::GetKeyDown(std::string_view key) {
  World* w = World::Current();
  return w && w->KeyDownThisFrame(std::string(key));
}

bool Input::pointerDown() {
  World* w = World::Current();
  return w && w->pointer().down();
}

Vec2 Input::pointerPosition() {
  World* w = World::Current();
  return w ? w->pointer().position() : Vec2{};
}

void Input::SetMultiTouchEnabled(bool enabled) {
  if (World* w = World::Current()) w->SetMultiTouch(enabled);
}

bool Input::multiTouchEnabled() {
  World* w = World::Current();
  return !w || w->multiTouch();
}

}  // namespace wd
