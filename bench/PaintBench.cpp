// Painting surface stamps on a 512 x 512 picture, each beside a peer doing the same
// work: pixman compositing the pattern (SRC, for replace) or a solid colour (OVER,
// for brush alpha) through the same circle as an a8 mask. With a lock area, the
// pixman peer composites through the lock area as its mask, clipped to the circle.
// (pixman's SRC through a mask also clears the box's corners outside the circle,
// where ours leaves them; the work per pixel is the same.) The pictures are the
// demo face, opaque: the colour brush's fast mix is the one measured.
// Then a drag frame (100 stamps and the dirty upload through the SDL renderer's
// texture cache), a 1000-pixel stroke and a full-surface lock-area flood fill beside
// a plain memcpy of the surface, and the dirty upload after one stamp beside a
// whole-texture upload.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/paint/BrushFootprint.h"
#include "engine/paint/LockArea.h"
#include "platform/assets/Assets.h"
#include "platform/core/Node.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/RawImage.h"
#include "sdl/SdlTextureCache.h"

namespace wd {
namespace {

constexpr int kSide = 512;
constexpr Rgba8 kRose{236, 140, 181, 160};

// The demo face at 512 x 512: opaque, with black outlines and a large skin region.
TexturePtr FacePicture() {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const TexturePtr face = Assets::LoadTexture("art/paint/face_outline.png");
  return face ? face->ResizedBilinear(kSide, kSide)
              : std::make_shared<Texture>(kSide, kSide, Rgba8{253, 227, 211, 255});
}

// Another picture of the surface's size, for the pattern to reveal.
TexturePtr StripedPattern() {
  auto pattern = std::make_shared<Texture>(kSide, kSide);
  std::span<Rgba8> p = pattern->MutablePixels();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      p[static_cast<std::size_t>(y) * kSide + x] =
          ((x + y) / 16) % 2 ? Rgba8{255, 255, 255, 255} : Rgba8{120, 200, 255, 200};
  return pattern;
}

// Stamp centres over the middle of the face, inside the skin's lock area.
std::vector<Vec2> StampCentres() {
  std::vector<Vec2> out;
  for (int y = 190; y <= 330; y += 14)
    for (int x = 130; x <= 380; x += 25) out.push_back({static_cast<float>(x), static_cast<float>(y)});
  return out;
}

// A painting surface on a node of its own (no world needed to stamp).
struct Surface {
  std::unique_ptr<Node> node = std::make_unique<Node>("Surface");
  PaintSurface* paint = nullptr;

  Surface() {
    node->AddComponent<RawImage>();
    paint = node->AddComponent<PaintSurface>();
    paint->SetTexture(FacePicture());
  }
  void PatternBrush(int size) {
    paint->brush.width = paint->brush.height = size;
    paint->brush.pattern = StripedPattern();
    paint->brushMode = BrushMode::Pattern;
    paint->drawMode = DrawMode::Pattern;
  }
  void AlphaBrush(int size) {
    paint->brush.width = paint->brush.height = size;
    paint->brush.color = {kRose.r / 255.0f, kRose.g / 255.0f, kRose.b / 255.0f, kRose.a / 255.0f};
    paint->brush.useBrushAlpha = true;
  }
  void LockToSkin() {
    paint->brush.keepInsideLockArea = true;
    paint->CreateLockAreaFromPixel(kSide / 4, kSide / 2);
  }
};

// The same stamps through pixman, into the same kind of picture.
struct PixmanSurface {
  TexturePtr picture = FacePicture();
  TexturePtr pattern = StripedPattern();
  pixman_image_t* target = nullptr;
  pixman_image_t* source = nullptr;
  pixman_image_t* circle = nullptr;
  pixman_image_t* lock = nullptr;
  std::vector<std::uint8_t> circleBytes;
  std::vector<std::uint8_t> lockBytes;
  pixman_region32_t circleClip;
  pixman_op_t op = PIXMAN_OP_SRC;
  int size = 0;
  int clipLeft = 0, clipTop = 0;

  PixmanSurface(int brushSize, bool patternSource) : size(brushSize) {
    target = Wrap(*picture);
    if (patternSource) {
      source = Wrap(*pattern);
    } else {
      // pixman colours are premultiplied, 16 bits a channel.
      auto premultiplied = [](int c) { return static_cast<std::uint16_t>(c * kRose.a / 255 * 257); };
      const pixman_color_t rose{premultiplied(kRose.r), premultiplied(kRose.g), premultiplied(kRose.b),
                                static_cast<std::uint16_t>(kRose.a * 257)};
      source = pixman_image_create_solid_fill(&rose);
      op = PIXMAN_OP_OVER;
    }
    const BrushFootprint footprint(size, size);
    const int stride = (size + 3) / 4 * 4;
    circleBytes.assign(static_cast<std::size_t>(stride) * size, 0);
    std::vector<pixman_box32_t> boxes;
    for (int row = 0; row < size; ++row) {
      const BrushFootprint::Span s = footprint.rows()[row];
      std::memset(circleBytes.data() + static_cast<std::size_t>(row) * stride + s.begin, 255, s.end - s.begin);
      if (s.begin < s.end) boxes.push_back({s.begin, row, s.end, row + 1});
    }
    circle = pixman_image_create_bits(PIXMAN_a8, size, size, reinterpret_cast<std::uint32_t*>(circleBytes.data()),
                                      stride);
    pixman_region32_init_rects(&circleClip, boxes.data(), static_cast<int>(boxes.size()));
  }
  ~PixmanSurface() {
    for (pixman_image_t* image : {target, source, circle, lock})
      if (image) pixman_image_unref(image);
    pixman_region32_fini(&circleClip);
  }
  static pixman_image_t* Wrap(Texture& t) {
    // Rgba8 bytes r, g, b, a are the little-endian word a8b8g8r8.
    return pixman_image_create_bits(PIXMAN_a8b8g8r8, t.width(), t.height(),
                                    reinterpret_cast<std::uint32_t*>(t.MutablePixels().data()), t.width() * 4);
  }
  void LockToSkin() {
    const LockArea area = LockArea::Flood(picture->pixels(), kSide, kSide, kSide / 4, kSide / 2);
    lockBytes.assign(static_cast<std::size_t>(kSide) * kSide, 0);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        lockBytes[static_cast<std::size_t>(y) * kSide + x] = area.Contains(x, y) ? 255 : 0;
    lock = pixman_image_create_bits(PIXMAN_a8, kSide, kSide, reinterpret_cast<std::uint32_t*>(lockBytes.data()),
                                    kSide);
  }
  void Stamp(int x, int y) {
    const int left = x - size / 2, top = y - size / 2;
    if (!lock) {
      pixman_image_composite32(op, source, circle, target, left, top, 0, 0, left, top, size, size);
      return;
    }
    pixman_region32_translate(&circleClip, left - clipLeft, top - clipTop);
    clipLeft = left;
    clipTop = top;
    pixman_image_set_clip_region32(target, &circleClip);
    pixman_image_composite32(op, source, lock, target, left, top, left, top, left, top, size, size);
  }
};

void RunStamps(benchmark::State& state, const std::function<void(int, int)>& stamp) {
  const std::vector<Vec2> centres = StampCentres();
  std::size_t next = 0;
  for (auto _ : state) {
    const Vec2 c = centres[next];
    next = (next + 1) % centres.size();
    stamp(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PatternStamp40(benchmark::State& state) {
  Surface s;
  s.PatternBrush(40);
  RunStamps(state, [&](int x, int y) { s.paint->StampAt(x, y); });
}
BENCHMARK(BM_PatternStamp40);

void BM_PatternStamp40_Pixman(benchmark::State& state) {
  PixmanSurface s(40, true);
  RunStamps(state, [&](int x, int y) { s.Stamp(x, y); });
}
BENCHMARK(BM_PatternStamp40_Pixman);

void BM_PatternStamp40Locked(benchmark::State& state) {
  Surface s;
  s.PatternBrush(40);
  s.LockToSkin();
  RunStamps(state, [&](int x, int y) { s.paint->StampAt(x, y); });
}
BENCHMARK(BM_PatternStamp40Locked);

void BM_PatternStamp40Locked_Pixman(benchmark::State& state) {
  PixmanSurface s(40, true);
  s.LockToSkin();
  RunStamps(state, [&](int x, int y) { s.Stamp(x, y); });
}
BENCHMARK(BM_PatternStamp40Locked_Pixman);

void BM_ColorStamp32Alpha(benchmark::State& state) {
  Surface s;
  s.AlphaBrush(32);
  RunStamps(state, [&](int x, int y) { s.paint->StampAt(x, y); });
}
BENCHMARK(BM_ColorStamp32Alpha);

void BM_ColorStamp32Alpha_Pixman(benchmark::State& state) {
  PixmanSurface s(32, false);
  RunStamps(state, [&](int x, int y) { s.Stamp(x, y); });
}
BENCHMARK(BM_ColorStamp32Alpha_Pixman);

void BM_ColorStamp32AlphaLocked(benchmark::State& state) {
  Surface s;
  s.AlphaBrush(32);
  s.LockToSkin();
  RunStamps(state, [&](int x, int y) { s.paint->StampAt(x, y); });
}
BENCHMARK(BM_ColorStamp32AlphaLocked);

void BM_ColorStamp32AlphaLocked_Pixman(benchmark::State& state) {
  PixmanSurface s(32, false);
  s.LockToSkin();
  RunStamps(state, [&](int x, int y) { s.Stamp(x, y); });
}
BENCHMARK(BM_ColorStamp32AlphaLocked_Pixman);

// An SDL software renderer and its texture cache, as the headless front end has.
struct Uploader {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  std::unique_ptr<SdlTextureCache> cache = renderer ? std::make_unique<SdlTextureCache>(renderer) : nullptr;

  ~Uploader() {
    cache.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (screen) SDL_FreeSurface(screen);
  }
  void Upload(const TexturePtr& t) { benchmark::DoNotOptimize(cache->Get(t, {255, 255, 255, 255})); }
};

// 100 stamps 5 pixels apart, the sponge's 40-pixel pattern brush, as one frame of a
// quick drag lays down, then the upload of what they changed.
constexpr int kDragStamps = 100;
Vec2 DragPoint(int i) { return {56.0f + 4 * i, 160.0f + 2 * i}; }

void ReportFrameBudget(benchmark::State& state) {
  state.counters["of_frame_budget"] = benchmark::Counter(static_cast<double>(state.iterations()) * (1.0 / 60),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DragFrame100(benchmark::State& state) {
  Surface s;
  s.PatternBrush(40);
  Uploader up;
  if (!up.cache) return state.SkipWithError("no SDL software renderer");
  up.Upload(s.paint->texture());
  for (auto _ : state) {
    for (int i = 0; i < kDragStamps; ++i)
      s.paint->StampAt(static_cast<int>(DragPoint(i).x), static_cast<int>(DragPoint(i).y));
    up.Upload(s.paint->texture());
  }
  ReportFrameBudget(state);
}
BENCHMARK(BM_DragFrame100);

void BM_DragFrame100_Pixman(benchmark::State& state) {
  PixmanSurface s(40, true);
  Uploader up;
  if (!up.cache) return state.SkipWithError("no SDL software renderer");
  up.Upload(s.picture);
  const Vec2 first = DragPoint(0), last = DragPoint(kDragStamps - 1);
  const IntRect changed{static_cast<int>(first.x) - 20, static_cast<int>(first.y) - 20,
                        static_cast<int>(last.x - first.x) + 40, static_cast<int>(last.y - first.y) + 40};
  for (auto _ : state) {
    for (int i = 0; i < kDragStamps; ++i)
      s.Stamp(static_cast<int>(DragPoint(i).x), static_cast<int>(DragPoint(i).y));
    s.picture->MarkDirty(changed);
    up.Upload(s.picture);
  }
  ReportFrameBudget(state);
}
BENCHMARK(BM_DragFrame100_Pixman);

// The physical limit for work over the whole surface: copying it once.
void BM_SurfaceMemcpy512(benchmark::State& state) {
  std::vector<Rgba8> from(static_cast<std::size_t>(kSide) * kSide, Rgba8{1, 2, 3, 4}), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(Rgba8));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SurfaceMemcpy512);

// 1000 pixels of pointer path in 10-pixel moves, zig-zagging across the face.
void BM_Stroke1000(benchmark::State& state) {
  Surface s;
  s.PatternBrush(40);
  for (auto _ : state) {
    s.paint->EndStroke();
    for (int i = 0; i <= 100; ++i) {
      const int along = i * 10;
      const int x = 40 + (along / 400 % 2 ? 400 - along % 400 : along % 400);
      s.paint->StrokeTo(x, 120 + along / 4);
    }
  }
}
BENCHMARK(BM_Stroke1000);

void BM_FloodFill512(benchmark::State& state) {
  auto node = std::make_unique<Node>("Surface");
  node->AddComponent<RawImage>();
  auto* paint = node->AddComponent<PaintSurface>();
  paint->SetTexture(std::make_shared<Texture>(kSide, kSide, Rgba8{253, 227, 211, 255}));
  for (auto _ : state) paint->CreateLockAreaFromPixel(kSide / 2, kSide / 2);
}
BENCHMARK(BM_FloodFill512);

void BM_UploadDirtyAfterStamp(benchmark::State& state) {
  Surface s;
  s.AlphaBrush(32);
  Uploader up;
  if (!up.cache) return state.SkipWithError("no SDL software renderer");
  up.Upload(s.paint->texture());
  for (auto _ : state) {
    s.paint->StampAt(256, 256);
    up.Upload(s.paint->texture());
  }
}
BENCHMARK(BM_UploadDirtyAfterStamp);

void BM_UploadWholeAfterStamp(benchmark::State& state) {
  Surface s;
  s.AlphaBrush(32);
  Uploader up;
  if (!up.cache) return state.SkipWithError("no SDL software renderer");
  up.Upload(s.paint->texture());
  for (auto _ : state) {
    s.paint->StampAt(256, 256);
    s.paint->texture()->MarkAllDirty();
    up.Upload(s.paint->texture());
  }
}
BENCHMARK(BM_UploadWholeAfterStamp);

}  // namespace
}  // namespace wd
