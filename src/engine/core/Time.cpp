/*
 * Reads the game clocks and the frame count from the current World, giving 0 when there is none.
 * The fixed step is a constant and real time comes from a steady clock, so those two need no
 * world.
 */
#include "platform/core/Time.h"

#include <chrono>

#include "engine/core/World.h"
#include "platform/core/Sequence.h"

namespace wd {
namespace {
const auto kStart = std::chrono::steady_clock::now();
}

double Time::time() {
  World* w = World::Current();
  return w ? w->time() : 0;
}
float Time::deltaTime() {
  World* w = World::Current();
  return w ? w->deltaTime() : 0;
}
float Time::fixedDeltaTime() { return static_cast<float>(World::kFixedStep); }
double Time::fixedTime() {
  World* w = World::Current();
  return w ? w->fixedTime() : 0;
}
long Time::frameCount() {
  World* w = World::Current();
  return w ? w->frameCount() : 0;
}
double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

double detail::CurrentFrameTime() { return Time::time(); }

}  // namespace wd
