// Frames of a scene sitting idle, run by the window's frame step into the headless
// software target: how many of 600 frames are presented, and how many leave the
// loop nothing to sleep through. A static scene ("CakeMaker") is presented once;
// its peer is the same frames drawn and presented every time, as before.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SceneBenchSupport.h"
#include "engine/render/DrawList.h"
#include "sdl/SdlFrameStep.h"
#include "sdl/SdlInput.h"

namespace wd {
namespace {

constexpr int kFrames = 600;

void IdleFrames(benchmark::State& state, const std::string& scene, bool everyFrame) {
  bench::Registered();
  double presents = 0, awake = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::FreshDataFolder data;
    Engine engine(bench::OptionsFor(scene, data));
    if (!engine.Start()) {
      state.SkipWithError("the scene does not load");
      return;
    }
    SdlHeadlessTarget target;
    SdlInput input(engine.world());
    SdlFrameStep step(engine, *target.renderer(), input, nullptr);
    state.ResumeTiming();
    presents = awake = 0;
    for (int i = 0; i < kFrames; ++i) {
      if (everyFrame) {
        bench::DrawFrame(engine, target);
        SDL_RenderPresent(target.renderer()->sdl());
        ++presents;
        ++awake;
        continue;
      }
      step.Run(1.0 / 60);
      if (step.SecondsUntilWake() == 0) ++awake;
    }
    if (!everyFrame) presents = static_cast<double>(step.presents());
  }
  state.counters["presents"] = presents;
  state.counters["awake"] = awake;
}

void BM_IdleFrames(benchmark::State& state, const char* scene) { IdleFrames(state, scene, false); }
void BM_IdleFrames_Peer(benchmark::State& state, const char* scene) { IdleFrames(state, scene, true); }

BENCHMARK_CAPTURE(BM_IdleFrames, CakeMaker, "CakeMaker")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleFrames_Peer, CakeMaker, "CakeMaker")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleFrames, HomeScene, "HomeScene")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_IdleFrames_Peer, HomeScene, "HomeScene")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wd
