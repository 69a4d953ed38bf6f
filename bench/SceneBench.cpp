// The real scenes, each started in a fresh engine as a cold start of the app is
// (empty asset cache, new data folder): the load (scene build and the controllers'
// first work) and the first frame drawn headless, beside the same start with every
// picture decoded on the main thread before the first frame. Then the steady frame of each
// scene (world update, draw list, software rendering) beside its peer, the same
// draw list replayed through bare SDL calls.
//
// The machine is shared: run with --benchmark_repetitions and compare the "min"
// rows, the steadiest figure of a repetition set.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneBenchSupport.h"
#include "engine/assets/BackgroundDecoder.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "platform/core/Canvas.h"
#include "platform/core/Log.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

// Every scene in the asset folder, by name.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(WD_ASSET_DIR) + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using bench::DrawFrame;
using bench::Fastest;
using bench::FreshDataFolder;
using bench::OptionsFor;
using bench::Registered;

// Ours decodes on first need and on the worker threads; the peer (`eager`) decodes
// every picture the scene loads on the main thread before its first frame.
void ColdStart(benchmark::State& state, const std::string& scene, bool eager) {
  Registered();
  const int workers = BackgroundDecoder::WorkerCount();
  if (eager) BackgroundDecoder::SetWorkerCount(0);
  double loadMs = 0, frameMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<FreshDataFolder>();
    auto target = std::make_unique<SdlHeadlessTarget>();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    auto engine = std::make_unique<Engine>(OptionsFor(scene, *data));
    if (!engine->Start()) {
      state.SkipWithError("the scene does not load");
      return;
    }
    if (eager) BackgroundDecoder::FinishQueued();
    loadMs += MillisecondsSince(start);
    const Clock::time_point frame = Clock::now();
    DrawFrame(*engine, *target);
    frameMs += MillisecondsSince(frame);
    state.PauseTiming();
    engine.reset();
    target.reset();
    data.reset();
    state.ResumeTiming();
  }
  if (eager) BackgroundDecoder::SetWorkerCount(workers);
  state.counters["load_ms"] = loadMs / static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = frameMs / static_cast<double>(state.iterations());
}

void BM_ColdStart(benchmark::State& state, const std::string& scene) { ColdStart(state, scene, false); }
void BM_ColdStart_Peer(benchmark::State& state, const std::string& scene) { ColdStart(state, scene, true); }

// A running scene a few frames after its start.
struct RunningScene {
  FreshDataFolder data;
  Engine engine;
  SdlHeadlessTarget target;

  explicit RunningScene(const std::string& scene) : engine(OptionsFor(scene, data)) {
    engine.Start();
    for (int i = 0; i < 30; ++i) DrawFrame(engine, target);
  }
};

void BM_SteadyFrame(benchmark::State& state, const std::string& scene) {
  Registered();
  RunningScene running(scene);
  for (auto _ : state) DrawFrame(running.engine, running.target);
}

// The peer: the scene's draw list replayed with the SDL calls a plain renderer makes
// (every texture blended; SDL's own scaling, mirroring and rotation), text through
// the same text cache as ours.
class BareSdlReplay {
 public:
  explicit BareSdlReplay(SDL_Renderer* sdl) : sdl_(sdl), texts_(sdl) {}
  ~BareSdlReplay() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  }

  void Draw(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    for (const DrawCommand& c : list.commands()) {
      if (c.clipped) {
        const IntRect clip = box_.ToPixelRect(c.clip);
        const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(sdl_, &rect);
      } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
      }
      if (c.kind == DrawCommand::Kind::Quad) Quad(c);
      else Text(c);
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    texts_.EndFrame();
  }

 private:
  static Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

  SDL_Texture* TextureOf(const TexturePtr& texture) {
    SDL_Texture*& t = textures_[texture->id()];
    if (!t) {
      t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                            texture->height());
      SDL_UpdateTexture(t, nullptr, texture->pixels().data(), texture->width() * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
  }

  void Quad(const DrawCommand& c) {
    const Uint8 a = Channel(c.color.a);
    if (a == 0 || c.size.x <= 0 || c.size.y <= 0) return;
    const IntRect pixels = box_.ToPixelRect({c.center.x - c.size.x * 0.5f, c.center.y - c.size.y * 0.5f, c.size.x, c.size.y});
    const SDL_Rect dest{pixels.x, pixels.y, pixels.w, pixels.h};
    const bool rotated = std::fabs(std::remainder(c.rotation, 360.0f)) > 0.01f;
    if (!c.texture) {
      SDL_SetRenderDrawBlendMode(sdl_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), a);
      SDL_RenderFillRect(sdl_, &dest);
      return;
    }
    SDL_Texture* t = TextureOf(c.texture);
    SDL_SetTextureColorMod(t, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
    SDL_SetTextureAlphaMod(t, a);
    const SDL_Rect source{c.source.x, c.source.y, c.source.w, c.source.h};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (rotated) {
      const Vec2 centre = box_.ToPixels(c.center);
      const SDL_FRect turned{centre.x - c.size.x * 0.5f, centre.y - c.size.y * 0.5f, c.size.x, c.size.y};
      SDL_RenderCopyExF(sdl_, t, &source, &turned, -c.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (flip) {
      SDL_RenderCopyEx(sdl_, t, &source, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
      SDL_RenderCopy(sdl_, t, &source, &dest);
    }
  }

  void Text(const DrawCommand& c) {
    const std::string font = c.font ? Assets::FullPath(c.font->path()) : texts_.DefaultFontPath();
    const int wrap = c.wrap ? std::max(1, static_cast<int>(std::lround(c.size.x))) : 0;
    const SdlTextCache::Rendered* text = texts_.Get(font, c.fontSize, c.text, wrap, c.align);
    if (!text) return;
    const Vec2 centre = box_.ToPixels(c.center);
    const SDL_FRect dest{centre.x - text->width * 0.5f, centre.y - text->height * 0.5f,
                         static_cast<float>(text->width), static_cast<float>(text->height)};
    SDL_RenderCopyExF(sdl_, text->texture, nullptr, &dest, -c.rotation, nullptr, SDL_FLIP_NONE);
  }

  SDL_Renderer* sdl_;
  Letterbox box_{Canvas::kWidth, Canvas::kHeight};
  SdlTextCache texts_;
  std::map<std::uint64_t, SDL_Texture*> textures_;
};

void BM_SteadyFrame_Peer(benchmark::State& state, const std::string& scene) {
  Registered();
  RunningScene running(scene);
  DrawList list;
  running.engine.world().Draw(list);
  SDL_Renderer* sdl = running.target.renderer()->sdl();
  BareSdlReplay replay(sdl);
  for (auto _ : state) {
    replay.Draw(list);
    SDL_RenderFlush(sdl);
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
}

using SceneBenchmark = void (*)(benchmark::State&, const std::string&);

// One benchmark a scene, named "<name>/<scene>".
void RegisterPerScene(const std::string& name, SceneBenchmark run) {
  for (const std::string& scene : SceneNames())
    benchmark::RegisterBenchmark((name + "/" + scene).c_str(), run, scene)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", Fastest);
}

const bool kRegistered = [] {
  RegisterPerScene("BM_ColdStart", BM_ColdStart);
  RegisterPerScene("BM_ColdStart_Peer", BM_ColdStart_Peer);
  RegisterPerScene("BM_SteadyFrame", BM_SteadyFrame);
  RegisterPerScene("BM_SteadyFrame_Peer", BM_SteadyFrame_Peer);
  return true;
}();

}  // namespace
}  // namespace wd
