// The bundled demo played headless with every frame drawn (world update, draw list,
// software rendering into the off-screen target), as a window would draw it (a
// background job, the album's save, is joined once it has finished, where a headless
// run would wait for it at the next frame, as the window does not): the
// frames over the 16.7 ms budget, the longest, and on stderr the runs of frames
// over it with the scene they were in and the longest frame of each scene, so that
// the slow places can be found. The machine is shared: a frame is timed by the main
// thread's own CPU time as well ("over_budget_cpu", the runs and the longest of each
// scene printed), which other programs do not stretch. Each frame over the budget by
// wall time is printed with its CPU time: a frame far longer than its CPU time waited
// (on a worker's decode, a file), which no load on the machine explains alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "SceneBenchSupport.h"

namespace wd {
namespace {

constexpr double kBudgetMs = 1000.0 / 60;

// Consecutive frames over the budget in one scene, printed when the run ends.
struct SlowRun {
  std::string scene;
  long first = 0, count = 0;
  double longestMs = 0;
  void Print() const {
    if (count) std::fprintf(stderr, "  %-14s frames %ld-%ld over budget (longest %.1f ms of CPU)\n", scene.c_str(), first,
                            first + count - 1, longestMs);
  }
};

void BM_DemoEveryFrameDrawn(benchmark::State& state) {
  bench::Registered();
  long frames = 0, over = 0, overCpu = 0;
  double longest = 0;
  for (auto _ : state) {
    bench::DrawnScript script;
    if (!script.BeginFile(std::string(WD_ASSET_DIR) + "/scripts/demo.wds")) {
      state.SkipWithError(script.runner().message().c_str());
      return;
    }
    SlowRun run;
    // Each scene's longest frame by wall time and by CPU time (not always the same frame).
    std::map<std::string, std::pair<double, double>> longestOfScene;
    frames = over = overCpu = 0;
    longest = 0;
    for (; const auto frame = script.Step(); ++frames) {
      const auto& [ms, cpuMs, scene] = *frame;
      longest = std::max(longest, ms);
      auto& [sceneLongest, sceneLongestCpu] = longestOfScene[scene];
      sceneLongest = std::max(sceneLongest, ms);
      sceneLongestCpu = std::max(sceneLongestCpu, cpuMs);
      if (ms > kBudgetMs) {
        ++over;
        std::fprintf(stderr, "  %-14s frame %ld: %.1f ms, %.1f ms of CPU\n", scene.c_str(), frames, ms, cpuMs);
      }
      if (cpuMs <= kBudgetMs) continue;
      ++overCpu;
      if (!run.count || run.scene != scene || run.first + run.count != frames) {
        run.Print();
        run = {scene, frames, 0, 0};
      }
      ++run.count;
      run.longestMs = std::max(run.longestMs, cpuMs);
    }
    run.Print();
    for (const auto& [name, ms] : longestOfScene)
      std::fprintf(stderr, "  %-14s longest frame %.1f ms; %.1f ms of CPU\n", name.c_str(), ms.first, ms.second);
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["over_budget"] = static_cast<double>(over);
  state.counters["over_budget_cpu"] = static_cast<double>(overCpu);
  state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_DemoEveryFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wd
