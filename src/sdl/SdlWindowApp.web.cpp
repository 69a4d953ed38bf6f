// The browser's variant of SdlWindowApp: the window is the page's canvas and the
// browser's animation frames run the loop (emscripten_set_main_loop at the
// display's rate), so Run and Play return at once and everything the loop uses
// lives on the heap. What else differs from the desktop:
// - a commit being kept in IndexedDB holds the next frame (StorageSync::Busy), so
//   nothing the game shows after a change runs before the change is kept;
// - the browser's back button is the game's back key and never leaves the page by
//   itself (a history entry of our own is pushed back each time); when the app
//   quits (the exit dialog decides) the page goes back past that entry;
// - sound starts at the first touch, click or key (browsers keep audio locked
//   until then);
// - a hidden page hides the window, which pauses the game (SdlInput);
// - the screen is kept awake, while the app asks for that, by the browser's wake
//   lock, which the browser drops whenever the page is hidden and the page takes
//   again when it is shown.
#include "sdl/SdlWindowApp.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/AppState.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureDrawer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/StorageSync.h"
#include "platform/core/Log.h"
#include "sdl/FramePacer.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlFrameStep.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

constexpr const char* kCanvas = "#canvas";

// The canvas's window and renderer, released in reverse order.
struct CanvasWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~CanvasWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// What the page's frames use, for as long as the page runs.
struct Page {
  CanvasWindow canvas;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlHeadlessTarget> pictures;  // the scenes' pictures (ScenePicture)
  DrawList list;
  std::unique_ptr<Engine> engine;       // the game, or
  std::unique_ptr<SdlInput> input;
  std::unique_ptr<SdlFrameStep> step;
  std::unique_ptr<ScriptRunner> runner;  // the script the address named
  bool scriptEnded = false;
  bool firstFrameShown = false;
  int screenAwake = -1;  // as last asked of the page: 1 kept awake, 0 free to sleep
  double previous = 0;
};

std::unique_ptr<Page>& Current() {
  static std::unique_ptr<Page> page;
  return page;
}

// The browser's back button queues the back key; the pushed entry keeps the page.
EM_JS(void, wd_page_keep_back_button, (), {
  if (Module.wdBackButton) return;
  Module.wdBackButton = true;
  history.pushState({ weddingday: true }, "");
  addEventListener("popstate", () => {
    if (Module.wdLeaving) return;
    history.pushState({ weddingday: true }, "");
    _wd_page_back();
  });
});

// Browsers start audio suspended until the player touches the page.
EM_JS(void, wd_page_unlock_sound_on_first_touch, (), {
  const unlock = () => {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
    for (const type of ["pointerdown", "touchstart", "keydown"]) removeEventListener(type, unlock, true);
  };
  for (const type of ["pointerdown", "touchstart", "keydown"]) addEventListener(type, unlock, true);
});

// Leaves past our own history entry, as the back button of an app that quits does;
// a page opened without a previous one starts afresh instead.
EM_JS(void, wd_page_leave, (), {
  Module.wdLeaving = true;
  history.go(-2);
  setTimeout(() => location.reload(), 1500);
});

// Holds the screen's wake lock while `awake` (and the page is shown), else lets it go.
EM_JS(void, wd_page_keep_screen_awake, (int awake), {
  const lock = Module.wdWakeLock || (Module.wdWakeLock = { wanted: false, held: null, asking: false });
  const take = () => {
    if (!lock.wanted || lock.held || lock.asking || document.visibilityState !== "visible") return;
    lock.asking = true;
    navigator.wakeLock.request("screen").then((held) => {
      lock.asking = false;
      lock.held = held;
      held.addEventListener("release", () => { lock.held = null; });
      if (!lock.wanted) held.release();
    }, (error) => {
      lock.asking = false;
      if (!lock.refusedSaid) console.log("The screen may sleep: the browser keeps no wake lock (" + error.name + ")");
      lock.refusedSaid = true;
    });
  };
  if (!navigator.wakeLock) {
    if (awake && !lock.refusedSaid) console.log("The screen may sleep: this browser has no wake lock");
    lock.refusedSaid = true;
    return;
  }
  if (!lock.listening) {
    lock.listening = true;
    document.addEventListener("visibilitychange", take);
  }
  lock.wanted = awake !== 0;
  if (lock.wanted) take();
  else if (lock.held) lock.held.release();
});

// The page's own loading bar stays until the game's first picture is on the canvas.
EM_JS(void, wd_page_first_frame_shown, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, wd_page_set_title, (const char* text), { document.title = UTF8ToString(text); });

EM_JS(int, wd_page_has_document, (), { return typeof document !== "undefined" ? 1 : 0; });

bool OpenCanvas(Page& page) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No canvas: video did not start: ") + SDL_GetError());
    return false;
  }
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const int width = std::max(1, static_cast<int>(cssWidth));
  const int height = std::max(1, static_cast<int>(cssHeight));
  page.canvas.window = SDL_CreateWindow("Wedding Day", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (page.canvas.window)
    page.canvas.renderer = SDL_CreateRenderer(page.canvas.window, -1, SDL_RENDERER_ACCELERATED);
  if (!page.canvas.renderer) {
    Log::Error(std::string("No renderer for the canvas: ") + SDL_GetError());
    return false;
  }
  page.renderer = std::make_unique<SdlRenderer>(page.canvas.renderer);
  page.audio = std::make_unique<SdlAudio>();
  AudioBackend::SetCurrent(page.audio.get());
  page.pictures = std::make_unique<SdlHeadlessTarget>();
  PictureDrawer::Set(page.pictures.get());
  wd_page_unlock_sound_on_first_touch();
  return true;
}

void TellFirstFrame(Page& page) {
  if (page.firstFrameShown) return;
  page.firstFrameShown = true;
  wd_page_first_frame_shown();
}

// The screen may sleep unless the app asked for never (a negative time-out).
void ApplySleepTimeout(Page& page) {
  const int awake = AppState::sleepTimeout() < 0 ? 1 : 0;
  if (page.screenAwake == awake) return;
  page.screenAwake = awake;
  wd_page_keep_screen_awake(awake);
}

void Draw(Page& page, World& world) {
  page.list.Clear();
  world.Draw(page.list);
  page.renderer->Render(page.list);
  page.renderer->UploadAhead();
  SDL_RenderPresent(page.canvas.renderer);
}

double Now() { return emscripten_get_now() / 1000.0; }

// One animation frame of the game: the desktop's frame step (events, the engine's
// frame, the drawing when it changed, its end), skipped while nothing needs a frame.
void GameFrame(void*) {
  Page& page = *Current();
  if (StorageSync::Busy()) return;
  if (!page.engine) {
    emscripten_cancel_main_loop();
    wd_page_leave();
    return;
  }
  const double now = Now();
  const bool events = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  // As on the desktop (FramePacer), an idle game still gets a frame every kIdleWake:
  // a longer sleep would count as a stall, cut to kMaxFrameTime, and slow the
  // game's timed waits (the splash's quarter seconds took 0.45 s each).
  const double wake = std::min(page.step->SecondsUntilWake(), FramePacer::kIdleWake);
  if (!events && now - page.previous < wake) return;
  const double elapsed = std::min(now - page.previous, SdlWindowApp::kMaxFrameTime);
  page.previous = now;
  page.step->Run(elapsed);
  if (page.step->presents() > 0) TellFirstFrame(page);
  page.audio->Poll();
  ApplySleepTimeout(page);
  // Quitting commits the store; the page leaves once that is kept.
  if (page.engine->quitRequested()) {
    page.step.reset();
    page.input.reset();
    page.engine.reset();
  }
}

std::string ScriptTitle(const ScriptRunner& runner) {
  if (runner.result() == ScriptRunner::kPassed) return "script: passed (" + std::to_string(runner.frames()) + " frames)";
  return "script: failed: " + runner.message();
}

// One frame of the script; the player's input is not played. Its end shows in the
// title once what it committed is kept.
void ScriptFrame(void*) {
  Page& page = *Current();
  if (StorageSync::Busy()) return;
  if (page.scriptEnded) {
    emscripten_cancel_main_loop();
    wd_page_set_title(ScriptTitle(*page.runner).c_str());
    return;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  page.scriptEnded = !page.runner->StepFrame([&page](World& world) {
    Draw(page, world);
    TellFirstFrame(page);
  });
}

}  // namespace

}  // namespace wd

extern "C" EMSCRIPTEN_KEEPALIVE void wd_page_back() {
  wd::Page* page = wd::Current().get();
  if (page && page->engine) page->engine->world().QueueKeyDown("escape");
}

namespace wd {

bool SdlWindowApp::DisplayAvailable() { return wd_page_has_document() != 0; }

int SdlWindowApp::Run(std::unique_ptr<Engine> engine) {
  Current() = std::make_unique<Page>();
  Page& page = *Current();
  if (!OpenCanvas(page)) return 1;
  page.engine = std::move(engine);
  page.input = std::make_unique<SdlInput>(page.engine->world());
  page.step = std::make_unique<SdlFrameStep>(*page.engine, *page.renderer, *page.input, page.canvas.window);
  page.previous = Now();
  wd_page_keep_back_button();
  emscripten_set_main_loop_arg(GameFrame, nullptr, 0, false);
  return 0;
}

int SdlWindowApp::Play(std::unique_ptr<ScriptRunner> runner) {
  Current() = std::make_unique<Page>();
  Page& page = *Current();
  page.runner = std::move(runner);
  if (!OpenCanvas(page)) {
    wd_page_set_title("script: failed: no canvas to play on");
    return 1;
  }
  emscripten_set_main_loop_arg(ScriptFrame, nullptr, 0, false);
  return 0;
}

}  // namespace wd
