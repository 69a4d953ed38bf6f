#pragma once
// What the benchmarks of real scenes share: a data folder of their own for each
// start, the engine options of a headless start, the registration of every
// component, one drawn frame, the "min" statistic of a repetition set, the main
// thread's own CPU time, and a script played with every frame drawn and timed.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/render/PictureDrawer.h"
#include "engine/script/ScriptRunner.h"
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

// A script played headless with every frame drawn into the headless target, as a
// window draws it: background jobs are joined once they have finished, where a
// headless run would wait for them at the next frame, as the window does not.
class DrawnScript {
 public:
  struct Frame {
    double ms = 0;     // wall time
    double cpuMs = 0;  // the main thread's CPU time
    std::string scene;  // the scene drawn
  };

  DrawnScript() : pictures_(target_) {
    Registered();
    ScriptOptions options;
    options.engine = OptionsFor("", data_);
    options.engine.jobsAwaited = false;
    options.screenshotDir = data_.path();
    runner_.emplace(options);
  }
  // False when the script cannot run (message() says why).
  bool Begin(std::string_view text, const std::string& name) { return runner_->Begin(text, name); }
  bool BeginFile(const std::string& path) { return runner_->BeginFile(path); }
  // The next frame, timed; nullopt once the script has ended.
  std::optional<Frame> Step() {
    Frame frame;
    const auto draw = [&](World& world) {
      frame.scene = world.sceneName();
      target_.Draw(world);
      SDL_RenderFlush(target_.renderer()->sdl());
    };
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    const bool more = runner_->StepFrame(draw);
    frame.cpuMs = ThreadCpuMs() - cpuStart;
    frame.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!more) return std::nullopt;
    return frame;
  }
  ScriptRunner& runner() { return *runner_; }

 private:
  FreshDataFolder data_;
  SdlHeadlessTarget target_;
  const PictureDrawer::Scope pictures_;
  std::optional<ScriptRunner> runner_;
};

}  // namespace wd::bench
