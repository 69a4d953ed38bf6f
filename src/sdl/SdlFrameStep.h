#pragma once
#include "engine/render/DrawList.h"

struct SDL_Window;
union SDL_Event;

namespace wd {

class Engine;
class SdlInput;
class SdlRenderer;

// One frame of the app on screen, the same for the desktop loop and the browser's
// animation frames: events, the engine's frame, the draw list, and the drawing,
// which is rendered (where it changed: SdlRenderer::Update) and presented only when
// the list or a texture in it changed since the frame last shown (or the window was
// uncovered or resized). Afterwards
// it tells when the next frame is needed, so that the loop may sleep until then.
class SdlFrameStep {
 public:
  // `window` may be null (an off-screen renderer: no window events, no view to set).
  SdlFrameStep(Engine& engine, SdlRenderer& renderer, SdlInput& input, SDL_Window* window);

  // Runs one frame of `elapsed` seconds.
  void Run(double elapsed);
  // Seconds until the next frame is needed: 0 while anything changes or asks for
  // frames (input included), FrameWake::kNever when nothing will until input arrives.
  double SecondsUntilWake() const;
  // Frames presented so far.
  long presents() const { return presents_; }

 private:
  void HandleEvents();
  void Watch(const SDL_Event& event);
  void Draw();
  bool Visible() const;

  Engine& engine_;
  SdlRenderer& renderer_;
  SdlInput& input_;
  SDL_Window* window_;
  DrawList list_;
  bool changed_ = true;  // this frame drew, took input, or the world asked for the next
  long presents_ = 0;
};

}  // namespace wd
