// The spa salon's frame while the shower rinses the face (world update with the
// shower's ray painting into the soap surface, draw list, the dirty upload and the
// software draw into the 720 x 1280 off-screen target), beside its peer: the same
// frame with the shower held and moving but its surface's drawing off. Each reports
// its share of the 16.7 ms frame budget ("of_budget"). Then the scene's load: the
// build from its files, its first frame drawn and the end-of-frame hand-over of the
// four surface pictures (each copied once), with a cold asset cache (every picture
// decoded once, goal: under 100 ms) and a warm one, in wall time (pictures decode on
// worker threads).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>
#include <memory>
#include <string>

#include "GameRegistration.h"
#include "engine/assets/AssetCache.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kBudgetSeconds = 1.0 / 60;
constexpr const char* kSoap = "Canvas/GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/Head/SoapTarget";
constexpr Vec2 kShowerTray{195, 250};  // the shower's tray on the shelf
// The finger sweeps across the forehead; the water lands 110 units below it, on the face.
constexpr Vec2 kSweepLeft{250, 820};
constexpr Vec2 kSweepRight{470, 820};

// A run of the game in the spa salon, on a data folder of its own.
class SpaRun {
 public:
  SpaRun() : dataDir_(std::filesystem::temp_directory_path() / ("wd-bench-spa-" + std::to_string(::getpid()))) {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::SetEcho(false);
    EngineOptions options;
    options.assetDir = WD_ASSET_DIR;
    options.dataDir = dataDir_.string();
    options.headless = true;
    options.firstScene = "SpaSalon";
    engine_ = std::make_unique<Engine>(options);
    ready_ = engine_->Start();
    Frames(2);
  }
  ~SpaRun() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  bool ready() const { return ready_; }
  World& world() { return engine_->world(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine_->Frame(kFrame);
      engine_->EndFrame();
    }
  }
  // Picks up the shower and holds it over the face.
  void HoldShower() {
    world().pointer().QueueDown(kShowerTray);
    Frames(1);
    world().pointer().QueueMove(kSweepLeft);
    Frames(1);
  }
  PaintSurface* Soap() {
    Node* soap = Scene::FindPath(kSoap);
    return soap ? soap->GetComponent<PaintSurface>() : nullptr;
  }
  // One frame of the sweep, drawn and uploaded.
  void SweepFrame(SdlRenderer& renderer, DrawList& list, bool right) {
    world().pointer().QueueMove(right ? kSweepRight : kSweepLeft);
    DrawnFrame(renderer, list);
  }
  void DrawnFrame(SdlRenderer& renderer, DrawList& list) {
    engine_->Frame(kFrame);
    list.Clear();
    world().Draw(list);
    renderer.Render(list);
    SDL_RenderFlush(renderer.sdl());
    engine_->EndFrame();
  }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
  bool ready_ = false;
};

// On a shared machine the fastest repetition is the steadiest figure for a ratio.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void ReportBudget(benchmark::State& state) {
  state.counters["of_budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ShowerFrame(benchmark::State& state, bool painting) {
  SpaRun run;
  SdlHeadlessTarget target;
  PaintSurface* soap = run.ready() ? run.Soap() : nullptr;
  if (!soap || !target.ready()) {
    state.SkipWithError("the spa salon did not load");
    return;
  }
  run.HoldShower();
  if (!painting) soap->SetDrawing(false);
  DrawList list;
  bool right = false;
  for (auto _ : state) {
    run.SweepFrame(*target.renderer(), list, right = !right);
  }
  ReportBudget(state);
  state.counters["drawing"] = soap->drawingEnabled ? 1 : 0;
}

void BM_SpaShowerFrame(benchmark::State& state) { ShowerFrame(state, true); }
BENCHMARK(BM_SpaShowerFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The peer: the same frame, the shower held and moving, its surface not drawing.
void BM_SpaShowerFrame_PaintingOff(benchmark::State& state) { ShowerFrame(state, false); }
BENCHMARK(BM_SpaShowerFrame_PaintingOff)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void SceneLoad(benchmark::State& state, bool cold) {
  SpaRun run;
  SdlHeadlessTarget target;
  if (!run.ready() || !target.ready()) {
    state.SkipWithError("the spa salon did not load");
    return;
  }
  DrawList list;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      AssetCache::Clear();
      state.ResumeTiming();
    }
    run.world().LoadNow("SpaSalon");
    // Start, the first frame drawn (every picture decoded and uploaded), then the
    // hand-over of the surface pictures at the end of the frame.
    run.DrawnFrame(*target.renderer(), list);
  }
  state.counters["surfaces_ready"] = run.Soap() && run.Soap()->texture() ? 1 : 0;
}

void BM_SpaSceneLoadCold(benchmark::State& state) { SceneLoad(state, true); }
BENCHMARK(BM_SpaSceneLoadCold)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest);

void BM_SpaSceneLoadWarm(benchmark::State& state) { SceneLoad(state, false); }
BENCHMARK(BM_SpaSceneLoadWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wd
