// Rotated particles (60 sparkles of 24 to 72 pixels at every angle, some fading) in
// the headless software renderer: ours (SdlRenderer, SDL's rotating copy) beside
// its peer, the same quads as two textured triangles each through
// SDL_RenderGeometry into the same kind of renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/render/DrawList.h"
#include "platform/assets/Assets.h"
#include "platform/core/Canvas.h"
#include "sdl/SdlHeadlessTarget.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

// Times one fixed set of pseudo-random textured quads drawn in two ways. Particles() yields the
// same list on each call, so both benchmarks place identical quads: one passes them to SdlRenderer
// as a DrawList, the other turns the corners itself and submits them in a single
// SDL_RenderGeometry call. The list, the vertices and the peer's texture are built before the
// loops. Each pass ends in SDL_RenderFlush, because SDL queues draw commands and the pass could
// otherwise end before they run.
constexpr int kParticles = 60;
constexpr float kDegreesToRadians = 3.14159265358979f / 180;

// Needs at least one time, as an empty range has no minimum to dereference.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

struct Particle {
  Vec2 center;
  float side;
  float rotation;
  float alpha;
};

std::vector<Particle> Particles() {
  std::vector<Particle> out;
  std::uint32_t seed = 777;
  auto next = [&seed](int range) {
    // Unsigned arithmetic wraps, so the sequence repeats exactly on each run. The shift drops the
    // low bits, which cycle with short periods in this kind of generator.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  // Braces evaluate left to right, which fixes the order of the draws: x, y, side, rotation. Sides
  // come out as 24 to 71, and 20 of the 60 particles (i = 0, 3, 6 and so on) get half alpha.
  for (int i = 0; i < kParticles; ++i)
    out.push_back({{static_cast<float>(60 + next(600)), static_cast<float>(60 + next(1160))},
                   static_cast<float>(24 + next(48)), static_cast<float>(next(360)), i % 3 ? 1.0f : 0.5f});
  return out;
}

TexturePtr Sparkle() {
  AssetCache::SetRoot(WD_ASSET_DIR);
  return Assets::LoadTexture("art/fx/sparkle.png");
}

void BM_RotatedParticles(benchmark::State& state) {
  const TexturePtr sparkle = Sparkle();
  DrawList list;
  for (const Particle& p : Particles())
    list.AddQuad(sparkle, {0, 0, sparkle->width(), sparkle->height()}, p.center, {p.side, p.side}, p.rotation,
                 {1, 1, 1, p.alpha});
  SdlHeadlessTarget target;
  SdlRenderer& renderer = *target.renderer();
  for (auto _ : state) {
    renderer.Render(list);
    SDL_RenderFlush(renderer.sdl());
  }
}
BENCHMARK(BM_RotatedParticles)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_RotatedParticles_Peer(benchmark::State& state) {
  const TexturePtr sparkle = Sparkle();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sparkle->width(),
                                           sparkle->height());
  SDL_UpdateTexture(texture, nullptr, sparkle->pixels().data(), sparkle->width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Four corners a particle, turned counter-clockwise on the y-up canvas.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const Particle& p : Particles()) {
    const float c = std::cos(p.rotation * kDegreesToRadians), s = std::sin(p.rotation * kDegreesToRadians);
    const float h = p.side / 2;
    const SDL_Color colour{255, 255, 255, static_cast<Uint8>(std::lround(p.alpha * 255))};
    const int first = static_cast<int>(vertices.size());
    const float corners[4][4] = {{-h, h, 0, 0}, {h, h, 1, 0}, {h, -h, 1, 1}, {-h, -h, 0, 1}};
    for (const auto& k : corners) {
      // At 90 degrees c is about 0 and s is 1, so the top left corner (-h, h) lands at (-h, -h),
      // the bottom left. SDL's y runs down, hence the subtraction from the canvas height below.
      const float x = p.center.x + k[0] * c - k[1] * s, y = p.center.y + k[0] * s + k[1] * c;
      vertices.push_back({{x, Canvas::kHeight - y}, colour, {k[2], k[3]}});
    }
    // The triangles share the diagonal from corner 0 to corner 2. The second particle starts at
    // vertex 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderFlush(sdl);
  }
  // The surface is freed last, as the software renderer draws into its pixels.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RotatedParticles_Peer)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace wd
