// The start in a window: from nothing to the first presented frame, ours (the
// display check, the engine's start with its first scene, the window, the first
// frame) beside a bare SDL program that opens the same window and renderer
// (SdlWindow, which takes SDL's software renderer where the GL is software) and
// clears and presents once. Needs a display (run under Xvfb: see tools/measure-window);
// skipped without one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "SceneBenchSupport.h"
#include "sdl/SdlWindow.h"
#include "sdl/SdlWindowApp.h"

namespace wd {
namespace {

using Clock = std::chrono::steady_clock;

bool HaveDisplay(benchmark::State& state) {
  if (SdlWindowApp::DisplayAvailable()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
  }
  state.SkipWithError("no display");
  return false;
}

void BM_FirstFrameInWindow(benchmark::State& state) {
  bench::Registered();
  if (!HaveDisplay(state)) return;
  for (auto _ : state) {
    bench::FreshDataFolder data;
    const Clock::time_point start = Clock::now();
    SdlWindowApp::DisplayAvailable();  // as the program asks before it opens the window
    EngineOptions options = bench::OptionsFor("", data);
    options.headless = false;
    auto engine = std::make_unique<Engine>(options);
    if (!engine->Start()) {
      state.SkipWithError("the first scene does not load");
      return;
    }
    SdlWindowApp app;
    app.StopAfterFrames(1);
    app.Run(std::move(engine));
    state.SetIterationTime(std::chrono::duration<double>(app.firstPresent() - start).count());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // what the display check kept started: the next start connects again
  }
}
BENCHMARK(BM_FirstFrameInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFrameInWindow_BareSdl(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    {
      SdlWindow window;  // the game's window and renderer, chosen as the game chooses them
      if (!window.Open()) {
        state.SkipWithError("no window");
        return;
      }
      SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
      SDL_RenderClear(window.renderer());
      SDL_RenderPresent(window.renderer());
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
}
BENCHMARK(BM_FirstFrameInWindow_BareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace wd
