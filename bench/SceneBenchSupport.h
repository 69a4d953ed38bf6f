#pragma once
// What the benchmarks of real scenes share: a data folder of their own for each
// start, the engine options of a headless start, the registration of every
// component, one drawn frame, the "min" statistic of a repetition set, and the main
// thread's own CPU time.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameRegistration.h"
#include "engine/core/Engine.h"
#include "platform/core/Log.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd::bench {

// This thread's CPU time in milliseconds: a frame timed by it is not stretched by
// other programs on a shared machine.
inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// A data folder of its own, removed afterwards.
class FreshDataFolder {
 public:
  FreshDataFolder() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("wd_scene_bench_" + std::to_string(getpid()) + "_" + std::to_string(count++));
    std::filesystem::create_directories(path_);
  }
  ~FreshDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FreshDataFolder(const FreshDataFolder&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline EngineOptions OptionsFor(const std::string& scene, const FreshDataFolder& data) {
  EngineOptions options;
  options.assetDir = WD_ASSET_DIR;
  options.dataDir = data.path();
  options.headless = true;
  options.firstScene = scene;
  return options;
}

inline void Registered() {
  static const bool done = [] {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::SetEcho(false);
    return true;
  }();
  (void)done;
}

// One frame of the engine drawn into the headless target.
inline void DrawFrame(Engine& engine, SdlHeadlessTarget& target) {
  engine.Frame(1.0 / 60);
  target.Draw(engine.world());
  SDL_RenderFlush(target.renderer()->sdl());
  engine.EndFrame();
}

}  // namespace wd::bench
