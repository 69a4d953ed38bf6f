// Faded quads blended straight into the off-screen picture give SDL's own pixels:
// every fade of the table over opaque, translucent and soft-edged texels, whole
// and cut by a clip, drawn once by SDL's modulating copy and once directly. So do
// translucent plain rectangles, which SDL drew as a blended fill or, for a plain
// white picture, by stretching it in the rectangle's colour.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/core/Canvas.h"
#include "sdl/Letterbox.h"
#include "sdl/SdlRenderer.h"

namespace wd {
namespace {

// A software renderer over a picture of its own, drawing faded quads either way.
class Picture {
 public:
  explicit Picture(bool direct)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, Canvas::kWidth, Canvas::kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<SdlRenderer>(sdl_, direct ? surface_ : nullptr)) {}
  ~Picture() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  TexturePtr Draw(const DrawList& list) {
    renderer_->Render(list);
    return renderer_->ReadPixels();
  }
  SDL_Renderer* sdl() const { return sdl_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<SdlRenderer> renderer_;
};

// Every texel differs; `kind` sets its alpha: opaque, a translucent 100, or an edge
// running from clear to opaque across the picture.
TexturePtr Texels(const std::string& kind, int w, int h) {
  auto texture = std::make_shared<Texture>(w, h);
  auto pixels = texture->MutablePixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto alpha = kind == "opaque" ? 255 : kind == "translucent" ? 100 : x * 255 / (w - 1);
      pixels[y * w + x] = {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>(255 - x * 3), static_cast<std::uint8_t>(alpha)};
    }
  texture->MarkAllDirty();
  return texture;
}

int WorstDifference(const Texture& expected, const Texture& actual) {
  int worst = 0;
  for (std::size_t i = 0; i < expected.pixels().size(); ++i) {
    const Rgba8 e = expected.pixels()[i], a = actual.pixels()[i];
    for (int d : {e.r - a.r, e.g - a.g, e.b - a.b, e.a - a.a}) worst = std::max(worst, std::abs(d));
  }
  return worst;
}

struct Case {
  int alpha;
  std::string texels;
  bool clipped;
};

class FadedBlendTest : public ::testing::TestWithParam<Case> {};

TEST_P(FadedBlendTest, MatchesSdlsModulatingCopy) {
  const Case& c = GetParam();
  const TexturePtr below = Texels("opaque", 96, 64);
  const TexturePtr faded = Texels(c.texels, 85, 61);  // odd sizes: rows end between whole groups of pixels
  DrawList list;
  list.AddQuad(below, {0, 0, 96, 64}, {300, 500}, {96, 64}, 0, Color::White());
  list.SetClip(c.clipped, {270, 480, 41, 33});
  list.AddQuad(faded, {0, 0, 85, 61}, {301.5f, 500.5f}, {85, 61}, 0, {1, 1, 1, c.alpha / 255.0f});
  Picture bySdl(false), direct(true);
  const TexturePtr expected = bySdl.Draw(list), actual = direct.Draw(list);
  ASSERT_TRUE(expected && actual);
  EXPECT_LE(WorstDifference(*expected, *actual), 1);
}

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (int alpha : {0, 1, 128, 254, 255})
    for (const char* texels : {"opaque", "translucent", "edge"})
      for (bool clipped : {false, true}) out.push_back({alpha, texels, clipped});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Fades, FadedBlendTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return "Alpha" + std::to_string(info.param.alpha) + "_" + info.param.texels + (info.param.clipped ? "_clipped" : "");
});

struct PlainCase {
  int alpha;
  bool picture;  // a plain white picture in the colour, else no picture
  bool clipped;
};

class PlainRectangleTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainRectangleTest, MatchesSdlsBlendedFillAndStretchedCopy) {
  const PlainCase& c = GetParam();
  const Color color{0.3f, 0.6f, 0.9f, c.alpha / 255.0f};
  const Rect plain{258, 470, 85, 61}, clip{270, 480, 41, 33};
  const auto white = std::make_shared<Texture>(8, 8, Rgba8{255, 255, 255, 255});
  ASSERT_TRUE(white->plainWhite());
  DrawList below;
  below.AddQuad(Texels("opaque", 96, 64), {0, 0, 96, 64}, {300, 500}, {96, 64}, 0, Color::White());
  DrawList list = below;
  list.SetClip(c.clipped, clip);
  list.AddQuad(c.picture ? white : nullptr, {0, 0, 8, 8}, {plain.x + plain.w / 2, plain.y + plain.h / 2},
               {plain.w, plain.h}, 0, color);

  // SDL's own drawing of the rectangle over the same picture.
  Picture bySdl(false);
  bySdl.Draw(below);
  const Letterbox box(Canvas::kWidth, Canvas::kHeight);
  const IntRect to = box.ToPixelRect(plain), cut = c.clipped ? box.ToPixelRect(clip) : box.canvasArea();
  const SDL_Rect dest{to.x, to.y, to.w, to.h}, clipRect{cut.x, cut.y, cut.w, cut.h};
  SDL_Renderer* sdl = bySdl.sdl();
  SDL_RenderSetClipRect(sdl, &clipRect);
  const Uint8 r = 77, g = 153, b = 230, a = static_cast<Uint8>(c.alpha);
  if (c.picture) {
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
    SDL_UpdateTexture(texture, nullptr, white->pixels().data(), 8 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopy(sdl, texture, nullptr, &dest);
    SDL_DestroyTexture(texture);
  } else {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, r, g, b, a);
    SDL_RenderFillRect(sdl, &dest);
  }
  SDL_RenderFlush(sdl);
  std::vector<Rgba8> expected(Canvas::kWidth * Canvas::kHeight);
  SDL_RenderSetClipRect(sdl, nullptr);
  ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, expected.data(), Canvas::kWidth * 4), 0);
  auto expectedPicture = std::make_shared<Texture>(Canvas::kWidth, Canvas::kHeight);
  expectedPicture->SetPixels(expected);

  Picture direct(true);
  const TexturePtr actual = direct.Draw(list);
  ASSERT_TRUE(actual);
  EXPECT_LE(WorstDifference(*expectedPicture, *actual), 1);
}

std::vector<PlainCase> PlainCases() {
  std::vector<PlainCase> out;
  for (int alpha : {1, 128, 254, 255})
    for (bool picture : {false, true})
      for (bool clipped : {false, true}) out.push_back({alpha, picture, clipped});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PlainRectangleTest, ::testing::ValuesIn(PlainCases()), [](const auto& info) {
  return "Alpha" + std::to_string(info.param.alpha) + (info.param.picture ? "_whitePicture" : "_fill") +
         (info.param.clipped ? "_clipped" : "");
});

}  // namespace
}  // namespace wd
