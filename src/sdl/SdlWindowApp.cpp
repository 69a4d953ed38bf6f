/*
 * Opens the window, renderer, picture target and sound, then drives frames through them until the
 * game or a script ends. Run and Play each hand their loop as a lambda to InWindow, which keeps
 * those objects on its stack, so they outlive the loop and are gone before either method returns.
 * The game's loop measures real time for its steps, while a script is stepped without being given
 * any.
 */
#include "sdl/SdlWindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/core/AppState.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "platform/core/App.h"
#include "sdl/FramePacer.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlFrameStep.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlWindow.h"

namespace wd {
namespace {

using Clock = std::chrono::steady_clock;

// The screen may sleep unless the app asked for never (a negative time-out).
void ApplySleepTimeout(int& applied) {
  const bool never = AppState::sleepTimeout() < 0;
  const int wanted = never ? 1 : 0;
  if (applied == wanted) return;
  applied = wanted;
  if (never) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

// Keeps the audio backend current while the window runs.
struct CurrentAudio {
  explicit CurrentAudio(AudioBackend* backend) { AudioBackend::SetCurrent(backend); }
  ~CurrentAudio() { AudioBackend::SetCurrent(nullptr); }
};

// Opens the window with its renderer, the scenes' picture target and the sound, and
// returns what `body` returns with them; 1 (logged) when no window can be made.
template <class Body>
int InWindow(Body&& body) {
  // On return these go in reverse order: the backend is unset before `audio` dies, and `renderer`
  // goes before the window that owns the SDL renderer it was built on.
  SdlWindow window;
  if (!window.Open()) return 1;
  SdlRenderer renderer(window.renderer());
  SdlHeadlessTarget pictures;
  const PictureDrawer::Scope drawsPictures(pictures);
  SdlAudio audio;
  CurrentAudio currentAudio(&audio);
  return body(window, renderer, audio);
}

}  // namespace

bool SdlWindowApp::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  // SDL counts the starts of a subsystem, so the one kept on success is separate from the one
  // SdlWindow makes and gives back.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // These two drivers start without a screen, so a successful start alone does not prove a
  // display.
  const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
  if (!real) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

int SdlWindowApp::Run(std::unique_ptr<Engine> running) {
  Engine& engine = *running;
  return InWindow([&](SdlWindow& window, SdlRenderer& renderer, SdlAudio& audio) {
    SdlInput input(engine.world());
    SdlFrameStep step(engine, renderer, input, window.window());
    FramePacer pacer;
    // Neither 0 nor 1, so the first ApplySleepTimeout always reaches SDL.
    int sleepApplied = -1;
    Clock::time_point previous = Clock::now();
    // The count rises from 0, so a limit of -1 is never met and a limit of 0 runs no frame.
    for (long frame = 0; !engine.quitRequested() && frame != frameLimit_; ++frame) {
      const Clock::time_point now = Clock::now();
      const double elapsed = std::chrono::duration<double>(now - previous).count();
      previous = now;
      step.Run(std::min(elapsed, kMaxFrameTime));
      if (step.presents() == 1 && firstPresent_ == Clock::time_point{}) firstPresent_ = Clock::now();
      audio.Poll();
      ApplySleepTimeout(sleepApplied);
      if (engine.quitRequested()) break;
      // A target of 0 or -1 counts as 1 here, which keeps the division valid; 50 gives 0.02 s.
      pacer.Wait(step.SecondsUntilWake(), 1.0 / std::max(App::targetFrameRate(), 1));
    }
    return 0;
  });
}

int SdlWindowApp::Play(std::unique_ptr<ScriptRunner> runner) {
  return InWindow([&](SdlWindow&, SdlRenderer& renderer, SdlAudio&) {
    DrawList list;
    const auto draw = [&](World& world) {
      list.Clear();
      world.Draw(list);
      renderer.Render(list);
      renderer.UploadAhead();
      SDL_RenderPresent(renderer.sdl());
    };
    FramePacer pacer;
    for (;;) {
      SDL_Event event;
      // The queue is emptied before each script frame; events other than the window's closing are
      // dropped.
      while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return ScriptRunner::kFailed;
      if (!runner->StepFrame(draw)) break;
      pacer.Wait(0, ScriptRunner::kFrameTime);
    }
    return runner->result();
  });
}

}  // namespace wd
