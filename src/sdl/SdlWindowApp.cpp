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
#include "platform/core/Log.h"
#include "sdl/FramePacer.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlFrameStep.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

using Clock = std::chrono::steady_clock;

// The window, its renderer and SDL's video, released in reverse order.
struct WindowResources {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool video = false;
  ~WindowResources() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Whether `renderer` draws through a GL whose rasteriser is itself software (Mesa's
// llvmpipe or softpipe, as on a machine without a graphics card): SDL's software
// renderer draws the same frames for less there, into the window's own surface,
// which is kept from one present to the next, so a frame is drawn only where it
// changed (the GL one draws into a picture it then copies whole to the window).
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

bool OpenWindow(WindowResources& r) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: video did not start: ") + SDL_GetError());
    return false;
  }
  r.video = true;
  r.window = SDL_CreateWindow("Wedding Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlWindowApp::kWindowWidth,
                              SdlWindowApp::kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!r.window) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return false;
  }
  r.renderer = SDL_CreateRenderer(r.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r.renderer && DrawsThroughSoftwareGl(r.renderer)) {
    Log::Info("The GL draws in software: the window is drawn by SDL's software renderer");
    SDL_DestroyRenderer(r.renderer);
    // The window's surface as the display's own picture, not a texture the GL would draw.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r.renderer = SDL_CreateRenderer(r.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r.renderer) {
    Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    r.renderer = SDL_CreateRenderer(r.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r.renderer) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return false;
  }
  return true;
}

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

}  // namespace

bool SdlWindowApp::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
  if (!real) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return real;
}

int SdlWindowApp::Run(std::unique_ptr<Engine> running) {
  Engine& engine = *running;
  WindowResources resources;
  if (!OpenWindow(resources)) return 1;
  SdlRenderer renderer(resources.renderer);
  SdlHeadlessTarget pictures;
  const PictureDrawer::Scope drawsPictures(pictures);
  SdlAudio audio;
  CurrentAudio currentAudio(&audio);
  SdlInput input(engine.world());
  SdlFrameStep step(engine, renderer, input, resources.window);
  FramePacer pacer;
  int sleepApplied = -1;

  Clock::time_point previous = Clock::now();
  for (long frame = 0; !engine.quitRequested() && frame != frameLimit_; ++frame) {
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - previous).count();
    previous = now;
    step.Run(std::min(elapsed, kMaxFrameTime));
    if (step.presents() == 1 && firstPresent_ == Clock::time_point{}) firstPresent_ = Clock::now();
    audio.Poll();
    ApplySleepTimeout(sleepApplied);
    if (engine.quitRequested()) break;
    pacer.Wait(step.SecondsUntilWake(), 1.0 / std::max(App::targetFrameRate(), 1));
  }
  return 0;
}

}  // namespace wd

namespace wd {

int SdlWindowApp::Play(std::unique_ptr<ScriptRunner> runner) {
  WindowResources resources;
  if (!OpenWindow(resources)) return 1;
  SdlRenderer renderer(resources.renderer);
  SdlHeadlessTarget pictures;
  const PictureDrawer::Scope drawsPictures(pictures);
  SdlAudio audio;
  CurrentAudio currentAudio(&audio);
  DrawList list;
  const auto draw = [&](World& world) {
    list.Clear();
    world.Draw(list);
    renderer.Render(list);
    SDL_RenderPresent(resources.renderer);
  };
  FramePacer pacer;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return ScriptRunner::kFailed;
    if (!runner->StepFrame(draw)) break;
    pacer.Wait(0, ScriptRunner::kFrameTime);
  }
  return runner->result();
}

}  // namespace wd
