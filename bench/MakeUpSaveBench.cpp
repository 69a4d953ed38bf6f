// The make-up salon's leave and painting, each beside a peer measured in the same run:
// - the thirteen-file save as the game does it (our PNG encoder, atomic durable writes
//   through the data folder, committed as one set) against libpng at its defaults writing the same pictures
//   to plain files;
// - the longest main-thread frame of the whole leave (the tap, the transition, the
//   load and the bride's first frame; goal: none above the 16.7 ms budget), with the
//   save on the worker thread as the game does it, against the save run inside the
//   tap's frame;
// - one frame while the eye-shadow applicator paints with the collider cycling on,
//   as a fraction of the frame budget.
#include <png.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerRouter.h"
#include "GameRegistration.h"
#include "SceneBenchSupport.h"
#include "common/BrideFigure.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/storage/DataFolder.h"
#include "makeup/MakeUpSalonGameManager.h"
#include "makeup/MakeUpSave.h"
#include "shell/LeaveRule.h"
#include "shell/MakeUpFiles.h"
#include "shell/SceneTransition.h"
#include "sdl/SdlHeadlessTarget.h"

namespace wd {
namespace {

constexpr double kFrameBudget = 1.0 / 60;
using Clock = std::chrono::steady_clock;

std::filesystem::path FreshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / ("wd-bench-" + std::string(name));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The pictures a fully made-up face saves, at their own sizes.
std::vector<MakeUpFiles::Picture> FacePictures() {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const std::pair<std::string_view, const char*> sources[] = {
      {MakeUpFiles::kBlush, "art/makeup/blush_pattern.png"},
      {MakeUpFiles::kBlushSparkles, "art/makeup/sparkles_pattern.png"},
      {MakeUpFiles::kEyeShadowLeft, "art/makeup/eyeshadow_pattern.png"},
      {MakeUpFiles::kEyeLinerLeft, "art/makeup/eyeliner_pattern.png"},
      {MakeUpFiles::kEyeLashLeft, "art/makeup/mascara_pattern.png"},
      {MakeUpFiles::kEyeShadowRight, "art/makeup/eyeshadow_pattern.png"},
      {MakeUpFiles::kEyeLinerRight, "art/makeup/eyeliner_pattern.png"},
      {MakeUpFiles::kEyeLashRight, "art/makeup/mascara_pattern.png"},
      {MakeUpFiles::kEyeBrowRight, "art/makeup/brow_s3_c0.png"},
      {MakeUpFiles::kEyeBrowLeft, "art/makeup/brow_s3_c0.png"},
      {MakeUpFiles::kLipStick, "art/makeup/lipstick_1.png"},
      {MakeUpFiles::kLipGloss, "art/makeup/gloss_pattern.png"},
      {MakeUpFiles::kEyeBall, "art/bride/face/girl04_eyeball.png"}};
  std::vector<MakeUpFiles::Picture> pictures;
  for (const auto& [name, path] : sources) pictures.push_back({name, Assets::LoadTexture(path)});
  return pictures;
}

void BM_SaveThirteenFilesOurs(benchmark::State& state) {
  const auto pictures = FacePictures();
  const auto folder = FreshFolder("save-ours");
  EngineOptions options{WD_ASSET_DIR, folder.string(), true, 1, "Intro"};
  RegisterEngineComponents();
  RegisterGameComponents();
  Log::SetEcho(false);
  Engine engine(options);
  for (auto _ : state) MakeUpFiles::WriteSet(pictures);
}
BENCHMARK(BM_SaveThirteenFilesOurs)->Unit(benchmark::kMillisecond);

void BM_SaveThirteenFilesLibpngDefaults(benchmark::State& state) {
  const auto pictures = FacePictures();
  const auto folder = FreshFolder("save-libpng");
  for (auto _ : state) {
    for (const auto& [name, picture] : pictures) {
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      image.width = static_cast<png_uint_32>(picture->width());
      image.height = static_cast<png_uint_32>(picture->height());
      image.format = PNG_FORMAT_RGBA;
      const std::string path = (folder / std::string(name.substr(1))).string();
      png_image_write_to_file(&image, path.c_str(), 0, picture->pixels().data(), 0, nullptr);
    }
  }
}
BENCHMARK(BM_SaveThirteenFilesLibpngDefaults)->Unit(benchmark::kMillisecond);

// A run of the salon with a painted face, ready to leave; each frame is drawn into
// the headless target, as the game draws it. The engine runs as in the window, not
// headless: a background job (the save) is joined once it has finished, where a
// headless run would wait for it at the next frame.
struct Salon {
  std::unique_ptr<Engine> engine;
  SdlHeadlessTarget target;

  explicit Salon(const char* name) {
    Log::SetEcho(false);  // the salon's own lines would drown the figures
    RegisterEngineComponents();
    RegisterGameComponents();
    engine = std::make_unique<Engine>(EngineOptions{WD_ASSET_DIR, FreshFolder(name).string(), false, 1, "MakeUpSalon"});
    engine->Start();
    Frames(3);
  }
  // The frame's time; its main-thread CPU time (ms) goes to cpuMs.
  double Frame() {
    const auto start = Clock::now();
    const double cpuStart = bench::ThreadCpuMs();
    bench::DrawFrame(*engine, target);
    cpuMs = bench::ThreadCpuMs() - cpuStart;
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  double cpuMs = 0;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  MakeUpSalonGameManager& manager() { return *MakeUpSalonGameManager::Instance; }
};

// Each iteration is one whole leave, paced as a phone shows it (a frame every 16.7 ms:
// the time a frame's work leaves over is slept away, so the worker runs while the
// transition plays); its time is the longest frame's work. The tap is counted in the
// frame it happens in; the load frame, which builds the bride's scene, and the bride's
// first frame (her scene's Start and first drawing) are also reported on their own, as
// they do not depend on the save. The machine is shared: the longest frame and the
// first are also given in the main thread's own CPU time ("_cpu_ms"), which other
// programs do not stretch.
template <class Tap>
void LongestFrameOfTheLeave(benchmark::State& state, const char* name, Tap tap) {
  double longest = 0, longestTap = 0, longestLoad = 0, longestFirst = 0, longestCpu = 0, longestFirstCpu = 0;
  const auto paced = [](Salon& salon, double extra = 0) {
    const double work = extra + salon.Frame();
    if (work < kFrameBudget) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameBudget - work));
    return work;
  };
  {
    // Warm-up: the first load of the bride's scene decodes its art into the asset cache.
    Salon salon(name);
    tap(salon);
    for (int i = 0; i < 120 && Scene::name() != "BrideDressUp"; ++i) salon.Frame();
  }
  for (auto _ : state) {
    Salon salon(name);
    const auto start = Clock::now();
    const double tapCpuStart = bench::ThreadCpuMs();
    tap(salon);
    const double tapCpu = bench::ThreadCpuMs() - tapCpuStart;
    const double tapFrame = paced(salon, std::chrono::duration<double>(Clock::now() - start).count());
    double worst = tapFrame, loadFrame = 0, worstCpu = tapCpu + salon.cpuMs;
    for (int i = 0; i < 120 && Scene::name() != "BrideDressUp"; ++i) {
      loadFrame = paced(salon);
      worst = std::max(worst, loadFrame);
      worstCpu = std::max(worstCpu, salon.cpuMs);
    }
    const double firstFrame = paced(salon);
    const double firstCpu = salon.cpuMs;
    worst = std::max(worst, firstFrame);
    worstCpu = std::max(worstCpu, firstCpu);
    for (int i = 0; i < 2; ++i) {
      worst = std::max(worst, paced(salon));
      worstCpu = std::max(worstCpu, salon.cpuMs);
    }
    state.SetIterationTime(worst);
    longest = std::max(longest, worst);
    longestTap = std::max(longestTap, tapFrame);
    longestLoad = std::max(longestLoad, loadFrame);
    longestFirst = std::max(longestFirst, firstFrame);
    longestCpu = std::max(longestCpu, worstCpu);
    longestFirstCpu = std::max(longestFirstCpu, firstCpu);
  }
  state.counters["longest_ms"] = longest * 1000;
  state.counters["tap_frame_ms"] = longestTap * 1000;
  state.counters["load_frame_ms"] = longestLoad * 1000;
  state.counters["first_frame_ms"] = longestFirst * 1000;
  state.counters["longest_cpu_ms"] = longestCpu;
  state.counters["first_frame_cpu_ms"] = longestFirstCpu;
}

void BM_LeaveLongestFrameSaveOnWorker(benchmark::State& state) {
  LongestFrameOfTheLeave(state, "leave-worker", [](Salon& salon) { salon.manager().LoadNextLevel(); });
}
BENCHMARK(BM_LeaveLongestFrameSaveOnWorker)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LeaveLongestFrameSaveInTapFrame(benchmark::State& state) {
  LongestFrameOfTheLeave(state, "leave-tap", [](Salon& salon) {
    MakeUpFiles::WriteSet(BrideFigure::InScene(MakeUpSalonGameManager::kFigure)->MakeUpPictures());
    salon.manager().StartSequence(SceneTransition::Leave("BrideDressUp", LeaveRule::kMakeUpSalon));
  });
}
BENCHMARK(BM_LeaveLongestFrameSaveInTapFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The eye-shadow applicator held on the left eye and rubbed, both shadows cycling.
void BM_FramePaintingWithCyclingColliders(benchmark::State& state) {
  Salon salon("paint");
  Node* item = Scene::FindPath("Canvas/Items/ItemEyeShadow");
  Node* eye = Scene::FindPath("Canvas/GirlHolder/PrincessFinal/AnimationHolder/Legs/Body/Neck/Head/ShadowLeft");
  PointerRouter& pointer = salon.engine->world().pointer();
  pointer.QueueDown(item->position().xy() - Vec2{0, 60});
  salon.Frame();
  const Vec2 at = eye->position().xy();
  pointer.QueueMove(at);
  salon.Frame();
  int step = 0;
  double total = 0;
  for (auto _ : state) {
    pointer.QueueMove(at + Vec2{(step++ % 4 < 2 ? -1.0f : 1.0f) * 12, 0});
    total += salon.Frame();
  }
  state.counters["percent_of_budget"] = total / static_cast<double>(state.iterations()) / kFrameBudget * 100;
}
BENCHMARK(BM_FramePaintingWithCyclingColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
