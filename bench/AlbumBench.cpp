// The home screen with a full wedding album (the 24 pictures it keeps, taken in the
// ceremony as a player takes them): its start, the album opened and a picture shown
// large, every frame drawn headless as the window draws it (bench::DrawnScript). The longest of those frames by wall time and by the main thread's
// CPU time (the machine is shared), against the 16.7 ms budget of a frame; on
// stderr each frame over it. The album's files are read and checked on a worker,
// so none of those frames should wait for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "SceneBenchSupport.h"
#include "engine/script/ScriptRunner.h"
#include "shell/Album.h"

namespace wd {
namespace {

constexpr double kBudgetMs = 1000.0 / 60;

// Fills the album in the ceremony, then opens it on the home screen.
std::string FullAlbumScript() {
  std::string script = "set pref BrideDress 2\nset pref GroomJacket 1\nset pref CakeLayer 1\nload WeddingDay\nwait 1\n";
  for (int i = 0; i < Album::kKeep; ++i) script += "click @ButtonPhoto\nwait 0.6\n";
  script += "expect file " + Album::PictureName(Album::kKeep) + " exists\n";
  script += R"(load HomeScene
wait 1
click @ButtonAlbum
wait 1
click Canvas/PopUps/PopUpAlbum/AnimationHolder/Body/AlbumGrid/Content/Row0/)" +
            Album::NumberText(Album::kKeep) + "\nwait 0.5\n";
  return script;
}

void BM_HomeWithFullAlbum(benchmark::State& state) {
  bench::Registered();
  double longest = 0, longestCpu = 0;
  long over = 0;
  for (auto _ : state) {
    bench::DrawnScript script;
    if (!script.Begin(FullAlbumScript(), "full album")) {
      state.SkipWithError(script.runner().message().c_str());
      return;
    }
    longest = longestCpu = 0;
    over = 0;
    bool home = false;
    for (long index = 0; const auto frame = script.Step(); ++index) {
      // From the frame that builds the home screen on.
      home = home || frame->scene == "HomeScene" || script.runner().world().sceneName() == "HomeScene";
      if (!home) continue;
      longest = std::max(longest, frame->ms);
      longestCpu = std::max(longestCpu, frame->cpuMs);
      if (frame->ms <= kBudgetMs && frame->cpuMs <= kBudgetMs) continue;
      ++over;
      std::fprintf(stderr, "  HomeScene frame %ld: %.1f ms, %.1f ms of CPU\n", index, frame->ms, frame->cpuMs);
    }
    if (script.runner().result() != ScriptRunner::kPassed) {
      state.SkipWithError(script.runner().message().c_str());
      return;
    }
  }
  state.counters["longest_ms"] = longest;
  state.counters["longest_cpu_ms"] = longestCpu;
  state.counters["over_budget"] = static_cast<double>(over);
}
BENCHMARK(BM_HomeWithFullAlbum)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wd
