// The wedding ceremony's load beside the bride dress-up's, in the same run: each
// scene started in a fresh engine on a data folder that holds a whole wedding
// (every choice key, all thirteen saved make-up pictures), up to its first frame
// drawn, with the figures dressed. Counters: the load in
// milliseconds, the pictures on the figures and how many of them were decoded more
// than once (two textures of one name). Then one frame of the ceremony while the
// confetti falls, beside the same frame without confetti, as a fraction of the
// 16.7 ms budget of a 60 Hz frame.
//
// The machine is shared: run with --benchmark_repetitions and compare the "min" rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneBenchSupport.h"
#include "ceremony/WeddingCeremonyGameManager.h"
#include "platform/assets/Png.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RawImage.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "shell/MakeUpFiles.h"
#include "cake/CakeOutfit.h"
#include "dressup/BrideOutfit.h"
#include "dressup/GroomOutfit.h"

namespace wd {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

using bench::DrawFrame;
using bench::Fastest;
using bench::FreshDataFolder;
using bench::OptionsFor;
using bench::Registered;

// Every choice key and every make-up picture of a whole wedding, written through
// the running engine.
void FillWedding() {
  for (std::string_view key : BrideOutfit::Rows().ChoiceKeys()) Prefs::SetInt(key, 1);
  for (std::string_view key : GroomOutfit::Rows().ChoiceKeys()) Prefs::SetInt(key, 1);
  for (std::string_view key : CakeOutfit::Rows().ChoiceKeys()) Prefs::SetInt(key, 1);
  Prefs::Save();
  // The painted face textures are a few hundred pixels a side.
  const Texture picture(256, 256, Rgba8{200, 90, 140, 160});
  const std::vector<std::uint8_t> png = Png::Encode(picture);
  for (std::string_view file : MakeUpFiles::kAll) DataFolder::WriteAll(file, png);
}

// The pictures shown on the scene's images and raw images, and how many names
// among them belong to more than one texture (a picture decoded twice).
struct Pictures {
  int shown = 0;
  int decodedTwice = 0;
};
Pictures CountPictures() {
  std::map<std::string, std::set<const Texture*>> byName;
  for (Node* root : Scene::Roots()) {
    for (Image* image : root->GetComponentsInChildren<Image>(true))
      if (image->sprite && image->sprite->texture) byName[image->sprite->texture->name()].insert(image->sprite->texture.get());
    for (RawImage* raw : root->GetComponentsInChildren<RawImage>(true))
      if (raw->texture) byName[raw->texture->name()].insert(raw->texture.get());
  }
  Pictures pictures;
  for (const auto& [name, textures] : byName) {
    pictures.shown += 1;
    if (textures.size() > 1) pictures.decodedTwice += 1;
  }
  return pictures;
}

using Clock = std::chrono::steady_clock;

// The scene started on a folder holding a whole wedding, up to the end of the first
// frame drawn (the controllers' Start, which dresses the figures, runs in it, and the
// pictures it shows are decoded for it).
void BM_WeddingLoad(benchmark::State& state, const std::string& scene) {
  Registered();
  double loadMs = 0;
  Pictures pictures;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<FreshDataFolder>();
    {
      Engine writer(OptionsFor("Intro", *data));
      writer.Start();
      FillWedding();
    }
    auto target = std::make_unique<SdlHeadlessTarget>();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    auto engine = std::make_unique<Engine>(OptionsFor(scene, *data));
    if (!engine->Start()) {
      state.SkipWithError("the scene does not load");
      return;
    }
    DrawFrame(*engine, *target);
    loadMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.PauseTiming();
    pictures = CountPictures();
    engine.reset();
    target.reset();
    data.reset();
    state.ResumeTiming();
  }
  state.counters["load_ms"] = loadMs / static_cast<double>(state.iterations());
  state.counters["pictures"] = pictures.shown;
  state.counters["decoded_twice"] = pictures.decodedTwice;
}

// One drawn frame of the running ceremony, with the confetti falling or without it.
void CeremonyFrame(benchmark::State& state, bool confetti) {
  Registered();
  FreshDataFolder data;
  Engine engine(OptionsFor("WeddingDay", data));
  SdlHeadlessTarget target;
  engine.Start();
  Node* falling = Scene::FindPath("Canvas/MainMenu/Confetti");
  ParticleEffect* effect = falling ? falling->GetComponent<ParticleEffect>() : nullptr;
  if (!effect) {
    state.SkipWithError("no confetti in WeddingDay");
    return;
  }
  auto frame = [&] { DrawFrame(engine, target); };
  for (int i = 0; i < 30; ++i) frame();
  if (confetti) {
    effect->Restart();
    for (int i = 0; i < 45; ++i) frame();  // the burst is out and falling
  }
  double totalMs = 0;
  for (auto _ : state) {
    if (confetti && !effect->isPlaying()) {
      state.PauseTiming();
      effect->Restart();
      for (int i = 0; i < 45; ++i) frame();
      state.ResumeTiming();
    }
    const Clock::time_point start = Clock::now();
    frame();
    totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  state.counters["budget_fraction"] = totalMs / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}

void BM_CeremonyFrame_Confetti(benchmark::State& state) { CeremonyFrame(state, true); }
void BM_CeremonyFrame_Peer(benchmark::State& state) { CeremonyFrame(state, false); }

const bool kRegistered = [] {
  for (const char* scene : {"WeddingDay", "BrideDressUp"}) {
    benchmark::RegisterBenchmark((std::string("BM_WeddingLoad/") + scene).c_str(), BM_WeddingLoad, scene)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", Fastest);
  }
  benchmark::RegisterBenchmark("BM_CeremonyFrame_Confetti", BM_CeremonyFrame_Confetti)
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", Fastest);
  benchmark::RegisterBenchmark("BM_CeremonyFrame_Peer", BM_CeremonyFrame_Peer)
      ->Unit(benchmark::kMillisecond)
      ->ComputeStatistics("min", Fastest);
  return true;
}();

}  // namespace
}  // namespace wd
