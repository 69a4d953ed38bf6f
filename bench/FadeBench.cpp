// A full-screen picture faded to half over the scene in the headless software
// target, as the scene change's wipe draws it: ours (SdlRenderer blending into the
// off-screen picture), SDL's modulating copy (the renderer without that picture, as
// before), and the peer, pixman's OVER with a solid mask over pictures of the same
// size. Each frame starts from a cleared picture, as a rendered frame does.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/render/DrawList.h"
#include "platform/assets/Assets.h"
#include "platform/core/Canvas.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

constexpr float kFade = 0.5f;

double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

TexturePtr Hearts() {
  AssetCache::SetRoot(WD_ASSET_DIR);
  return Assets::LoadTexture("art/ui/transition_hearts.png");
}

void FadedCopy(benchmark::State& state, bool direct) {
  const TexturePtr hearts = Hearts();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    SdlRenderer renderer(sdl, direct ? surface : nullptr);
    DrawList list;
    list.AddQuad(hearts, {0, 0, hearts->width(), hearts->height()}, {Canvas::kWidth / 2.0f, Canvas::kHeight / 2.0f},
                 {static_cast<float>(hearts->width()), static_cast<float>(hearts->height())}, 0, {1, 1, 1, kFade});
    for (auto _ : state) {
      renderer.Render(list);
      SDL_RenderFlush(sdl);
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

void BM_FadedFullScreen(benchmark::State& state) { FadedCopy(state, true); }
BENCHMARK(BM_FadedFullScreen)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_FadedFullScreen_SdlModulate(benchmark::State& state) { FadedCopy(state, false); }
BENCHMARK(BM_FadedFullScreen_SdlModulate)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_FadedFullScreen_PixmanPeer(benchmark::State& state) {
  const TexturePtr hearts = Hearts();
  const int w = hearts->width(), h = hearts->height();
  std::vector<std::uint32_t> target(static_cast<std::size_t>(Canvas::kWidth) * Canvas::kHeight);
  // pixman reads premultiplied pixels; the picture's bytes are handed over as they are.
  pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8b8g8r8, w, h,
                                                    reinterpret_cast<std::uint32_t*>(const_cast<Rgba8*>(hearts->pixels().data())),
                                                    w * 4);
  pixman_image_t* picture =
      pixman_image_create_bits(PIXMAN_a8b8g8r8, Canvas::kWidth, Canvas::kHeight, target.data(), Canvas::kWidth * 4);
  const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(kFade * 0xFFFF)};
  pixman_image_t* mask = pixman_image_create_solid_fill(&fade);
  const pixman_color_t black{0, 0, 0, 0xFFFF};
  const pixman_box32_t all{0, 0, Canvas::kWidth, Canvas::kHeight};
  for (auto _ : state) {
    pixman_image_fill_boxes(PIXMAN_OP_SRC, picture, &black, 1, &all);
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, picture, 0, 0, 0, 0, 0, 0, w, h);
    benchmark::DoNotOptimize(target.data());
  }
  pixman_image_unref(mask);
  pixman_image_unref(picture);
  pixman_image_unref(source);
}
BENCHMARK(BM_FadedFullScreen_PixmanPeer)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace wd
