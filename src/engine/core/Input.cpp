#include "platform/core/Input.h"

#include <string>

#include "engine/ads/AdSimulation.h"
#include "engine/net/ParentalGate.h"
#include "engine/ui/PointerRouter.h"
#include "engine/core/World.h"

namespace wd {

// A full-screen advert or the parental gate is in front of the game and takes the
// keys, as an advert's own screen takes the back key on a phone: the scene behind
// it sees none.
bool Input::GetKeyDown(std::string_view key) {
  if (AdSimulation::Get().Showing() || ParentalGate::IsOpen()) return false;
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
