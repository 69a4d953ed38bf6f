/*
 * Carries one frame from SDL's event queue to the window: events reach the input and are watched
 * for lost pictures, the engine advances, and the world's draw list goes to the renderer. The
 * events and the drawing share one flag, which then decides whether the loop may sleep.
 */
#include "sdl/SdlFrameStep.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlRenderer.h"

namespace wd {

SdlFrameStep::SdlFrameStep(Engine& engine, SdlRenderer& renderer, SdlInput& input, SDL_Window* window)
    : engine_(engine), renderer_(renderer), input_(input), window_(window) {}

void SdlFrameStep::Run(double elapsed) {
  changed_ = false;
  HandleEvents();
  // A quit seen in the events ends the frame here, before the engine's EndFrame.
  if (engine_.quitRequested()) return;
  engine_.Frame(elapsed);
  if (Visible()) Draw();
  engine_.EndFrame();
}

void SdlFrameStep::HandleEvents() {
  // Set before polling, so that this frame's pointer positions use the window's present size.
  if (window_) {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    input_.SetView(renderer_.letterbox(), windowW, windowH);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Watch(event);
    input_.Handle(event);
  }
}

void SdlFrameStep::Watch(const SDL_Event& event) {
  // Any event counts, even one the input ignores.
  changed_ = true;
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    renderer_.Forget();  // the kept frame's picture lost its pixels
    return;
  }
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      renderer_.Forget();  // what the window shows is gone or has another size
      break;
    default:
      break;
  }
}

bool SdlFrameStep::Visible() const {
  return !window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0;
}

void SdlFrameStep::Draw() {
  list_.Clear();
  engine_.world().Draw(list_);
  // Nothing to present: changed_ stays as the events left it.
  if (!renderer_.Update(list_)) return;
  renderer_.UploadAhead();
  SDL_RenderPresent(renderer_.sdl());
  ++presents_;
  changed_ = true;
}

double SdlFrameStep::SecondsUntilWake() const { return changed_ ? 0 : engine_.world().SecondsUntilWake(); }

}  // namespace wd
