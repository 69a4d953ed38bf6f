#pragma once
#include <cstdint>

#include "platform/core/Canvas.h"
#include "platform/core/Math.h"
#include "sdl/Letterbox.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace wd {

class World;

// Translates SDL events into engine input; the only place that knows SDL's
// event kinds. Mouse and touch make ONE pointer (the first finger down owns it
// until it lifts; mouse events SDL makes up from touches are dropped), in canvas
// units through the letterbox, y up. Escape and the phone's back key are the key
// "escape". Quitting or closing the window asks the app to quit. Leaving the app
// (background, focus lost, minimised) pauses the world and releases a held pointer;
// coming back resumes it.
class SdlInput {
 public:
  explicit SdlInput(World& world);

  // How window coordinates map onto the canvas: `box` is the output's letterbox,
  // the window measures `windowWidth` x `windowHeight` points (fewer than the
  // output's pixels on a high-density screen).
  void SetView(const Letterbox& box, int windowWidth, int windowHeight);
  void Handle(const SDL_Event& event);

  bool paused() const { return paused_; }
  // Window points to canvas units.
  Vec2 WindowToCanvas(float x, float y) const;

 private:
  void HandleWindow(const SDL_WindowEvent& event);
  void Press(Vec2 canvas);
  void MoveTo(Vec2 canvas);
  void Release(Vec2 canvas);
  void SetPaused(bool paused);

  World& world_;
  Letterbox box_{Canvas::kWidth, Canvas::kHeight};
  Vec2 pixelsPerPoint_{1, 1};
  enum class Holder { None, Mouse, Finger };
  Holder holder_ = Holder::None;
  std::int64_t finger_ = 0;
  Vec2 last_;
  bool paused_ = false;
};

}  // namespace wd
