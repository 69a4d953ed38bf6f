// One headless frame of a 300-sprite scene (world update, draw list, software
// rendering into the 720 x 1280 off-screen target) beside its peer, a bare loop
// of SDL_RenderCopy over the same textures and rectangles into the same kind of
// renderer (goal: at most 1.1 times the peer); the engine's share of that frame
// alone; and the cost of building that scene from its JSON document.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/render/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/core/World.h"
#include "platform/assets/Assets.h"
#include "platform/core/Canvas.h"
#include "platform/scene/Json.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

constexpr int kNodes = 300;
// 64 to 120 pixels, two of them with soft alpha edges.
const char* const kSprites[] = {"art/fx/circle_soft.png", "art/fx/heart.png", "art/ui/button_close.png",
                                "art/ui/button_back.png"};
constexpr int kSpriteCount = sizeof kSprites / sizeof kSprites[0];

// On a shared machine the fastest repetition is the steadiest figure for a ratio.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

struct Placement {
  int sprite;
  int x, y;  // anchored position: the node's centre relative to the canvas centre
};

std::vector<Placement> Layout() {
  std::vector<Placement> out;
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int i = 0; i < kNodes; ++i) out.push_back({i % kSpriteCount, next(592) - 296, next(1152) - 576});
  return out;
}

void UseAssets() {
  RegisterEngineComponents();
  AssetCache::SetRoot(WD_ASSET_DIR);
}

// {"nodes": [{"name": "Canvas", "anchor": "stretch", "children": [300 images at native size]}]}
Json SceneDocument() {
  Json children = Json::array();
  int i = 0;
  for (const Placement& p : Layout()) {
    const SpritePtr sprite = Assets::LoadSprite(kSprites[p.sprite]);
    children.push_back({{"name", "Item" + std::to_string(i++)},
                        {"pos", {p.x, p.y}},
                        {"size", {sprite->width(), sprite->height()}},
                        {"Image", {{"sprite", kSprites[p.sprite]}}}});
  }
  return {{"nodes", Json::array({{{"name", "Canvas"}, {"anchor", "stretch"}, {"children", children}}})}};
}

std::vector<std::unique_ptr<Node>> BuildScene(const Json& document) {
  std::vector<std::unique_ptr<Node>> roots;
  SceneBuilder builder("bench/FrameBench");
  if (!builder.BuildScene(document, roots) || !builder.errors().empty()) return {};
  return roots;
}

void BM_HeadlessFrame(benchmark::State& state) {
  UseAssets();
  World world;
  for (auto& root : BuildScene(SceneDocument())) world.AddRoot(std::move(root));
  SdlHeadlessTarget target;
  SdlRenderer& renderer = *target.renderer();
  DrawList list;
  for (auto _ : state) {
    world.Frame(1.0 / 60);
    list.Clear();
    world.Draw(list);
    renderer.Render(list);
    SDL_RenderFlush(renderer.sdl());
    world.EndFrame();
  }
  state.counters["quads"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The engine's share of a frame: update and draw list without rendering.
void BM_WorldFrameAndDrawList(benchmark::State& state) {
  UseAssets();
  World world;
  for (auto& root : BuildScene(SceneDocument())) world.AddRoot(std::move(root));
  DrawList list;
  for (auto _ : state) {
    world.Frame(1.0 / 60);
    list.Clear();
    world.Draw(list);
    world.EndFrame();
  }
}
BENCHMARK(BM_WorldFrameAndDrawList)->Unit(benchmark::kMicrosecond);

// The peer: what drawing those quads costs SDL alone.
void BM_PeerRenderCopyLoop(benchmark::State& state) {
  UseAssets();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::vector<SDL_Texture*> textures;
  std::vector<SDL_Rect> sizes;
  for (const char* path : kSprites) {
    const TexturePtr texture = Assets::LoadTexture(path);
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                       texture->height());
    SDL_UpdateTexture(t, nullptr, texture->pixels().data(), texture->width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures.push_back(t);
    sizes.push_back({0, 0, texture->width(), texture->height()});
  }
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source, dest;
  };
  std::vector<Copy> copies;
  for (const Placement& p : Layout()) {
    const SDL_Rect size = sizes[p.sprite];
    copies.push_back({textures[p.sprite], size,
                      {360 + p.x - size.w / 2, 640 - p.y - size.h / 2, size.w, size.h}});
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const Copy& c : copies) SDL_RenderCopy(sdl, c.texture, &c.source, &c.dest);
    SDL_RenderFlush(sdl);
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PeerRenderCopyLoop)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_SceneLoad300(benchmark::State& state) {
  UseAssets();
  const Json document = SceneDocument();  // sprites are cached by the first build, as in a running game
  for (auto _ : state) {
    World world;  // nodes belong to a world while they live
    auto roots = BuildScene(document);
    benchmark::DoNotOptimize(roots.data());
  }
  state.counters["per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kNodes, benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneLoad300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wd
