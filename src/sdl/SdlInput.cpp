/*
 * Turns SDL events into queued pointer actions, the "escape" key, pauses and quit requests.
 * Positions are mapped with the letterbox and scale last given to SetView, so that call must come
 * before the events it applies to. One holder state decides which device owns the pointer, and
 * pausing ends a press through the same release path as a lifted button.
 */
#include "sdl/SdlInput.h"

#include <SDL.h>

#include "engine/ui/PointerRouter.h"
#include "engine/core/World.h"
#include "platform/core/App.h"

namespace wd {

SdlInput::SdlInput(World& world) : world_(world) {}

void SdlInput::SetView(const Letterbox& box, int windowWidth, int windowHeight) {
  box_ = box;
  // An output 2000 pixels wide in a window of 1000 points gives 2, so point 300 is pixel 600. A
  // window without size keeps 1, which avoids dividing by zero.
  pixelsPerPoint_ = {windowWidth > 0 ? static_cast<float>(box.outputWidth()) / windowWidth : 1.0f,
                     windowHeight > 0 ? static_cast<float>(box.outputHeight()) / windowHeight : 1.0f};
}

Vec2 SdlInput::WindowToCanvas(float x, float y) const {
  return box_.ToCanvas({x * pixelsPerPoint_.x, y * pixelsPerPoint_.y});
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && holder_ == Holder::None) {
        holder_ = Holder::Mouse;
        Press(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      // Moves pass with no button held too, but not while a finger owns the pointer.
      if (e.motion.which != SDL_TOUCH_MOUSEID && holder_ != Holder::Finger)
        MoveTo(WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // When a pause has already released the press, the late button-up finds no holder and is
      // ignored.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && holder_ == Holder::Mouse)
        Release(WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // These are touches SDL makes up from the mouse; handling them would count one press twice.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger positions are fractions of the window, which the output fills.
      const Vec2 canvas = box_.ToCanvas({e.tfinger.x * static_cast<float>(box_.outputWidth()),
                                         e.tfinger.y * static_cast<float>(box_.outputHeight())});
      if (e.type == SDL_FINGERDOWN && holder_ == Holder::None) {
        holder_ = Holder::Finger;
        // Other fingers are ignored by their id until this one lifts.
        finger_ = e.tfinger.fingerId;
        Press(canvas);
      } else if (holder_ == Holder::Finger && e.tfinger.fingerId == finger_) {
        if (e.type == SDL_FINGERMOTION) MoveTo(canvas);
        if (e.type == SDL_FINGERUP) Release(canvas);
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        world_.QueueKeyDown("escape");
      break;
    case SDL_WINDOWEVENT: HandleWindow(e.window); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: App::Quit(); break;
    default: break;
  }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: App::Quit(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:  // in the browser: the page is hidden
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
    default: break;
  }
}

void SdlInput::Press(Vec2 canvas) {
  // Remembered because a pause brings no position of its own and releases at this one.
  last_ = canvas;
  world_.pointer().QueueDown(canvas);
}

void SdlInput::MoveTo(Vec2 canvas) {
  last_ = canvas;
  world_.pointer().QueueMove(canvas);
}

void SdlInput::Release(Vec2 canvas) {
  holder_ = Holder::None;
  last_ = canvas;
  world_.pointer().QueueUp(canvas);
}

void SdlInput::SetPaused(bool paused) {
  // Leaving the app can send several events, such as focus lost and then minimised; only the first
  // reaches the world.
  if (paused == paused_) return;
  paused_ = paused;
  // A press cut off by leaving the app would otherwise stay held.
  if (paused && holder_ != Holder::None) Release(last_);
  world_.SetPaused(paused);
}

}  // namespace wd
