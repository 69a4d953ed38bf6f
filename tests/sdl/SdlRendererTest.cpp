#include "sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/StorageTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/PicturesAhead.h"
#include "LogCapture.h"
#include "platform/assets/Assets.h"
#include "platform/core/Canvas.h"
#include "platform/render/Font.h"
#include "sdl/SdlHeadlessTarget.h"

namespace wd {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

TexturePtr Filled(int w, int h, Rgba8 fill) { return std::make_shared<Texture>(w, h, fill); }

// Draws into the 720 x 1280 off-screen target and reads the picture back.
class SdlRendererTest : public ::testing::Test {
 protected:
  // The renderer is reached through a pointer that the helpers dereference, so a test must stop
  // here if the target did not come up.
  void SetUp() override { ASSERT_TRUE(target_.ready()); }

  SdlRenderer& renderer() { return *target_.renderer(); }
  // Takes the whole texture as its source. A null texture gets an empty source and is drawn in the
  // plain colour. The command is returned so that a test can still set a flip on it.
  DrawCommand& Quad(const TexturePtr& texture, Vec2 center, Vec2 size, float rotation = 0,
                    Color color = Color::White()) {
    const IntRect source = texture ? IntRect{0, 0, texture->width(), texture->height()} : IntRect{};
    return list_.AddQuad(texture, source, center, size, rotation, color);
  }
  // The picture goes into a member because ASSERT_TRUE can be used only in a function that returns
  // void.
  void Render() {
    renderer().Render(list_);
    picture_ = renderer().ReadPixels();
    ASSERT_TRUE(picture_);
  }
  // The output pixel under a canvas point (y up).
  Rgba8 At(float x, float y) const {
    // One canvas unit is one pixel here and rows count from the top, so y 300 is row 980. y 0
    // would be row 1280, one past the last.
    return picture_->GetPixel(static_cast<int>(std::floor(x)),
                              static_cast<int>(std::floor(Canvas::kHeight - y)));
  }
  // Leaves alpha out of the comparison.
  static void ExpectNear(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
  }

  SdlHeadlessTarget target_;
  DrawList list_;
  TexturePtr picture_;
  test::CapturedLog log_;
};

// The red quad covers x 150 to 250 and y 275 to 325, so the samples sit one unit inside two
// opposite corners and a little outside two edges. The green quad at y 1000 would appear at 1280 -
// 1000 = 280 if drawn upside down.
TEST_F(SdlRendererTest, QuadsLandWhereTheCanvasPutsThemWithYUp) {
  Quad(Filled(8, 8, kRed), {200, 300}, {100, 50});  // stretched texture
  Quad(nullptr, {500, 1000}, {40, 40}, 0, {0, 1, 0, 1});  // plain colour
  Render();
  EXPECT_EQ(At(200, 300), kRed);
  EXPECT_EQ(At(151, 276), kRed);
  EXPECT_EQ(At(249, 324), kRed);
  EXPECT_EQ(At(200, 330), SdlRenderer::kCanvasColor);
  EXPECT_EQ(At(140, 300), SdlRenderer::kCanvasColor);
  // Row 300 from the top is where an unflipped drawing would have put the quad.
  EXPECT_EQ(picture_->GetPixel(200, 300), SdlRenderer::kCanvasColor);
  EXPECT_EQ(At(500, 1000), kGreen);
  EXPECT_EQ(At(500, 280), SdlRenderer::kCanvasColor);
}

// The expected values are the usual blend over white: black at alpha 0.25 leaves 255 * 0.75, about
// 191. White is drawn over the whole canvas first so that the result does not depend on the
// background colour.
TEST_F(SdlRendererTest, TranslucencyBlendsOverWhatIsBelow) {
  struct Case {
    const char* name;
    Rgba8 texel;
    Color tint;
    Rgba8 expected;
  };
  const Case cases[] = {
      {"colour alpha", kRed, {1, 1, 1, 0.5f}, {255, 128, 128, 255}},
      {"texel alpha", {255, 0, 0, 128}, Color::White(), {255, 127, 127, 255}},
      {"tint", {255, 255, 255, 255}, {0, 0, 1, 1}, {0, 0, 255, 255}},
      {"plain colour alpha", {}, {0, 0, 0, 0.25f}, {191, 191, 191, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list_.Clear();
    Quad(nullptr, {360, 640}, {720, 1280});  // white below
    // A texel with alpha 0 marks the case that is drawn without a texture.
    Quad(c.texel.a ? Filled(4, 4, c.texel) : nullptr, {360, 640}, {100, 100}, 0, c.tint);
    Render();
    ExpectNear(At(360, 640), c.expected);
    EXPECT_EQ(At(100, 100), (Rgba8{255, 255, 255, 255}));
  }
}

// The bar reaches 200 units from its centre, which at 45 degrees is about 141 across and 141 up,
// so the points 100 away on each axis lie on it. Textured and plain quads are both tried, and both
// must come out red.
TEST_F(SdlRendererTest, RotatedQuadsTurnCounterClockwise) {
  for (const TexturePtr& texture : {Filled(4, 4, kRed), TexturePtr{}}) {
    SCOPED_TRACE(texture ? "texture" : "plain colour");
    list_.Clear();
    Quad(texture, {360, 640}, {400, 20}, 45, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(At(360, 640), kRed);
    EXPECT_EQ(At(360 + 100, 640 + 100), kRed);  // up and right: counter-clockwise
    EXPECT_EQ(At(360 - 100, 640 - 100), kRed);
    EXPECT_EQ(At(360 + 100, 640 - 100), SdlRenderer::kCanvasColor);
    EXPECT_EQ(At(360 + 180, 640), SdlRenderer::kCanvasColor);  // where the unrotated quad would reach
  }
}

// The quad spans x 260 to 460 with one texel to each half. Unflipped, red would be on the left.
TEST_F(SdlRendererTest, MirroredQuadShowsItsTextureFlipped) {
  auto texture = Filled(2, 1, kRed);
  texture->SetPixel(1, 0, kGreen);
  Quad(texture, {360, 640}, {200, 100}).flipX = true;
  Render();
  EXPECT_EQ(At(300, 640), kGreen);
  EXPECT_EQ(At(420, 640), kRed);
}

// A clip applies to the quads added after it. The red quad spans x 260 to 460 and the clip x 300
// to 360, so 330 shows while 280 and 370 do not. An empty clip that is switched on hides
// everything, unlike one switched off.
TEST_F(SdlRendererTest, ClipRectKeepsOnlyTheClippedPart) {
  list_.SetClip(true, {300, 0, 60, 1280});
  Quad(Filled(4, 4, kRed), {360, 640}, {200, 200});
  list_.SetClip(true, {0, 0, 0, 0});  // nothing shows
  Quad(nullptr, {100, 100}, {50, 50}, 0, {0, 1, 0, 1});
  list_.SetClip(false, {});
  Quad(nullptr, {600, 100}, {50, 50}, 0, {0, 1, 0, 1});
  Render();
  EXPECT_EQ(At(330, 640), kRed);
  EXPECT_EQ(At(370, 640), SdlRenderer::kCanvasColor);
  EXPECT_EQ(At(280, 640), SdlRenderer::kCanvasColor);
  EXPECT_EQ(At(100, 100), SdlRenderer::kCanvasColor);
  EXPECT_EQ(At(600, 100), kGreen);
}

// The quad is as large as its texture, so each texel is one pixel and its top-left corner is at
// (68, 132). The counter adds up over renders: 4096 for the first upload, 4097 after one changed
// texel, and 4097 again when nothing changed.
TEST_F(SdlRendererTest, ChangedTexelsReachTheOutputByTheirDirtyRectangleOnly) {
  auto texture = Filled(64, 64, kRed);
  Quad(texture, {100, 100}, {64, 64});
  Render();
  EXPECT_EQ(renderer().uploadedTexels(), 64u * 64u);

  texture->SetPixel(10, 5, kGreen);  // texel row 5 from the top
  Render();
  EXPECT_EQ(renderer().uploadedTexels(), 64u * 64u + 1);
  EXPECT_EQ(At(68 + 10, 132 - 5), kGreen);
  EXPECT_EQ(At(68 + 11, 132 - 5), kRed);

  Render();
  EXPECT_EQ(renderer().uploadedTexels(), 64u * 64u + 1);  // unchanged: nothing sent
}

// The window and the photo's off-screen target draw the same painted pictures: a
// change one of them uploaded first must still reach the other.
TEST_F(SdlRendererTest, AChangeTakenByAnotherRendererStillReachesThisOne) {
  SdlHeadlessTarget other;
  ASSERT_TRUE(other.ready());
  auto texture = Filled(64, 64, kRed);
  Quad(texture, {100, 100}, {64, 64});
  Render();
  other.renderer()->Render(list_);

  texture->SetPixel(10, 5, kGreen);
  other.renderer()->Render(list_);
  Render();
  EXPECT_EQ(At(68 + 10, 132 - 5), kGreen);
  EXPECT_EQ(At(68 + 11, 132 - 5), kRed);
  const TexturePtr seenByOther = other.renderer()->ReadPixels();
  ASSERT_TRUE(seenByOther);
  EXPECT_EQ(seenByOther->GetPixel(68 + 10, static_cast<int>(Canvas::kHeight) - 132 + 5), kGreen);
}

TEST_F(SdlRendererTest, UploadsOfTexturesThatAreGoneAreFreed) {
  auto texture = Filled(16, 16, kRed);
  Quad(texture, {100, 100}, {16, 16});
  Render();
  EXPECT_EQ(renderer().cachedTextures(), 1u);
  // The drawing and the test's own pointer are both dropped, and the next Render then clears the
  // upload away.
  list_.Clear();
  texture.reset();
  Render();
  EXPECT_EQ(renderer().cachedTextures(), 0u);
}

// The largest difference of any channel between two pictures of the same size.
int LargestDifference(const Texture& a, const Texture& b) {
  // Alpha counts here too. The second picture is indexed by the first one's size, so the two must
  // match.
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Rgba8 p = a.pixels()[i], q = b.pixels()[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
  }
  return largest;
}

// (Clipped quads are left out: SDL's own scaling re-samples what a clip leaves of a
// quad, a finished copy is cut exactly.)
TEST_F(SdlRendererTest, FinishedCopiesLookLikeSdlsOwnScalingAndMirroring) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const TexturePtr heart = Assets::LoadTexture("art/fx/heart.png");
  const TexturePtr soft = Assets::LoadTexture("art/fx/circle_soft.png");
  ASSERT_TRUE(heart && soft);
  auto gradient = std::make_shared<Texture>(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      gradient->SetPixel(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 90, 255});
  Quad(gradient, {360, 640}, {720, 1280});                               // opaque, stretched over all
  Quad(heart, {200, 300}, {301, 157});                                   // grown, uneven
  Quad(heart, {500, 300}, {41, 37}).flipX = true;                        // shrunk and mirrored
  Quad(soft, {360, 900}, {250, 250}, 0, {1, 0.5f, 0.5f, 0.6f});          // tinted, translucent
  Quad(gradient, {150, 1100}, {200, 100}, 0, {1, 1, 1, 0.5f}).flipY = true;  // opaque at half alpha
  Quad(heart, {560, 700}, {90, 84}, 30).flipX = true;                    // turned: triangles from the picture
  Quad(soft, {600, 600}, {static_cast<float>(soft->width()), static_cast<float>(soft->height())});  // its own size

  Render();  // SDL scales everything the first time
  const TexturePtr scaledBySdl = picture_;
  EXPECT_EQ(renderer().finishedCopies(), 0u);
  Render();
  Render();
  EXPECT_EQ(renderer().finishedCopies(), 5u);
  EXPECT_LE(LargestDifference(*scaledBySdl, *picture_), 3) << "within the filter's rounding";
}

// A picture from a file gives up its own pixels once drawn: plain, scaled, mirrored,
// faded and turned quads are drawn from the renderer's copy, to the same bits as from
// a picture in memory, and nothing decodes the file again.
TEST_F(SdlRendererTest, PicturesFromFilesFreeTheirPixelsOnceDrawnAndDrawTheSame) {
  test::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "art");
  std::filesystem::copy_file(std::filesystem::path(WD_ASSET_DIR) / "art/fx/heart.png", assets.Path() / "art/heart.png");
  AssetCache::SetRoot(assets.Path().string());
  const TexturePtr fromFile = Assets::LoadTexture("art/heart.png");
  ASSERT_TRUE(fromFile);
  const TexturePtr inMemory = fromFile->Clone();
  const auto drawAll = [this](const TexturePtr& heart) {
    list_.Clear();
    const Vec2 own{static_cast<float>(heart->width()), static_cast<float>(heart->height())};
    Quad(heart, {200, 300}, own);
    Quad(heart, {500, 300}, {301, 157});
    Quad(heart, {200, 700}, {41, 37}).flipX = true;
    Quad(heart, {500, 700}, own, 0, {1, 1, 1, 0.4f});
    Quad(heart, {360, 1000}, {90, 84}, 30);
    for (int frame = 0; frame < 3; ++frame) Render();  // the finished copies are made by the third
    return picture_;
  };
  const TexturePtr expected = drawAll(inMemory);
  drawAll(fromFile);
  EXPECT_EQ(fromFile->heldBytes(), 0u) << "the drawn picture kept its own pixels";
  std::filesystem::remove(assets.Path() / "art/heart.png");
  log_.Clear();
  const TexturePtr drawn = drawAll(fromFile);
  EXPECT_TRUE(log_.Errors().empty()) << "the picture was decoded again: " << log_.Errors().front();
  EXPECT_EQ(LargestDifference(*expected, *drawn), 0);
  AssetCache::SetRoot(WD_ASSET_DIR);
}

// A copy not drawn for a while is freed, and a picture that had given its pixels to it
// decodes again when it is next drawn.
TEST_F(SdlRendererTest, CopiesNotDrawnLatelyAreFreedAndTheirPicturesDecodeAgain) {
  AssetCache::SetRoot(WD_ASSET_DIR);
  const TexturePtr heart = Assets::LoadTexture("art/fx/heart.png");
  ASSERT_TRUE(heart);
  const Vec2 own{static_cast<float>(heart->width()), static_cast<float>(heart->height())};
  Quad(heart, {200, 300}, own);
  Render();
  const TexturePtr first = picture_;
  ASSERT_TRUE(heart->pixelsWithRenderer());
  list_.Clear();
  for (int frame = 0; frame < SdlTextureCache::kKeepFrames; ++frame) Render();
  EXPECT_EQ(renderer().cachedTextures(), 0u);
  EXPECT_FALSE(heart->pixelsWithRenderer()) << "the picture would never be decoded ahead again";
  Quad(heart, {200, 300}, own);
  Render();
  EXPECT_EQ(LargestDifference(*first, *picture_), 0);
  EXPECT_EQ(heart->heldBytes(), 0u);
}

// Pictures listed for the next scene get their copies while the current scene is drawn,
// up to a budget of texels a frame and only once decoded (never decoded here), and keep
// them while listed however long the change takes: the frame that first draws them
// sends nothing.
TEST_F(SdlRendererTest, PicturesListedAheadAreCopiedAFewAFrameBeforeTheyAreDrawn) {
  AssetCache::Clear();
  AssetCache::SetRoot(WD_ASSET_DIR);
  const TexturePtr undecoded = Assets::LoadTexture("art/fx/heart.png");
  ASSERT_TRUE(undecoded && undecoded->pending());
  const TexturePtr ready[] = {Filled(1280, 720, kRed), Filled(1280, 720, kGreen), Filled(64, 64, kRed)};
  PicturesAhead::Set({undecoded, ready[0], ready[1], ready[2]});
  const auto frame = [this] {
    Render();
    renderer().UploadAhead();
  };
  frame();
  EXPECT_EQ(renderer().uploadedTexels(), 1280u * 720u) << "more than a frame's budget was sent";
  for (int i = 0; i <= SdlTextureCache::kKeepFrames; ++i) frame();
  const std::uint64_t sent = renderer().uploadedTexels();
  EXPECT_EQ(sent, 2u * 1280u * 720u + 64u * 64u);
  EXPECT_TRUE(undecoded->pending()) << "a picture was decoded while the frame waited";
  PicturesAhead::Clear();
  for (const TexturePtr& picture : ready) Quad(picture, {360, 640}, {100, 100});
  Render();
  EXPECT_EQ(renderer().uploadedTexels(), sent);
}

TEST_F(SdlRendererTest, FinishedCopiesFollowTheirTextureAndAreFreedWhenUnused) {
  auto texture = Filled(4, 4, kRed);
  Quad(texture, {100, 100}, {40, 40});
  Render();
  Render();
  ASSERT_EQ(renderer().finishedCopies(), 1u);
  texture->SetPixel(0, 0, kGreen);  // the top-left texel: the quad's top-left tenth
  Render();
  // The texel covers x 80 to 90 and y 110 to 120. The sample lies towards the outer corner, where
  // the linear filter mixes in no red. It is checked straight after the change, when an old copy
  // must not be shown, and once more after another render.
  EXPECT_EQ(At(82, 118), kGreen);
  Render();
  EXPECT_EQ(At(82, 118), kGreen);
  EXPECT_EQ(renderer().finishedCopies(), 1u);

  list_.Clear();
  // Each of these renders leaves the copy unused, and after kKeepFrames of them it has to be gone.
  for (int frame = 0; frame < SdlTextureCache::kKeepFrames; ++frame) Render();
  EXPECT_EQ(renderer().finishedCopies(), 0u);
}

TEST(SdlRendererLetterbox, WideOutputGetsBarsAndTheCanvasCentred) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 640, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  {
    // The inner block ends the SdlRenderer before the SDL renderer it draws with is destroyed. The
    // surface goes last, since the software renderer draws into it.
    SdlRenderer renderer(sdl);
    DrawList list;
    list.AddQuad(nullptr, {}, {360, 640}, {720, 1280}, 0, {1, 0, 0, 1});  // the whole canvas
    renderer.Render(list);
    const TexturePtr picture = renderer.ReadPixels();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1000);
    // Half scale: the canvas is 360 pixels wide, from x 320 to 680.
    EXPECT_EQ(picture->GetPixel(319, 320), SdlRenderer::kBarColor);
    EXPECT_EQ(picture->GetPixel(320, 320), kRed);
    EXPECT_EQ(picture->GetPixel(679, 0), kRed);
    EXPECT_EQ(picture->GetPixel(680, 639), SdlRenderer::kBarColor);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

class SdlRendererTextTest : public SdlRendererTest {
 protected:
  // The base comes first and checks the target. The root is needed for the font files.
  void SetUp() override {
    SdlRendererTest::SetUp();
    AssetCache::SetRoot(WD_ASSET_DIR);
  }
  void TearDown() override { AssetCache::SetRoot(""); }

  // Pixels that are not the background inside a canvas rectangle.
  int Inked(Rect r) const {
    // The added half samples pixel centres and keeps y 0 inside the picture, on row 1279.
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
        if (At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) != SdlRenderer::kCanvasColor) ++count;
    return count;
  }
  // The box spans x 60 to 660 and y 540 to 740. Alignment is set on the command after it has been
  // added.
  DrawCommand& Label(FontPtr font, const std::string& text, TextAlign align) {
    DrawCommand& c = list_.AddText(font, 40, text, {360, 640}, {600, 200}, 0, Color::White());
    c.align = align;
    return c;
  }
};

// The two rectangles are the halves of the label's box and meet at x 360. Ink in one and none in
// the other shows the side.
TEST_F(SdlRendererTextTest, TextInksItsRectangleOnTheSideItIsAlignedTo) {
  const FontPtr font = std::make_shared<Font>("fonts/Comfortaa-Bold.ttf");
  const Rect left{60, 540, 300, 200}, right{360, 540, 300, 200};
  for (const FontPtr& f : {font, FontPtr{}}) {  // null: the default font
    SCOPED_TRACE(f ? "asset font" : "default font");
    list_.Clear();
    Label(f, "Hello", TextAlign::Left);
    Render();
    EXPECT_GT(Inked(left), 50);
    EXPECT_EQ(Inked(right), 0);
    list_.Clear();
    Label(f, "Hello", TextAlign::Right);
    Render();
    EXPECT_EQ(Inked(left), 0);
    EXPECT_GT(Inked(right), 50);
  }
}

// The text box spans x 260 to 460. The strips that must stay empty start 5 units outside it on
// both sides.
TEST_F(SdlRendererTextTest, WrappedTextStaysInsideItsWidth) {
  list_.AddText(nullptr, 30, "a long line of words that cannot fit in one row", {360, 640}, {200, 600}, 0,
                Color::White());
  Render();
  EXPECT_GT(Inked({260, 340, 200, 600}), 100);
  EXPECT_EQ(Inked({0, 340, 255, 600}), 0);
  EXPECT_EQ(Inked({465, 340, 255, 600}), 0);
}

// The same font is asked for in three frames, so a failure that was not remembered would be logged
// three times.
TEST_F(SdlRendererTextTest, MissingFontIsLoggedOnceAndDrawsNothing) {
  test::CapturedLog errors;
  const FontPtr font = std::make_shared<Font>("fonts/Missing.ttf");
  for (int frame = 0; frame < 3; ++frame) {
    list_.Clear();
    Label(font, "Hello", TextAlign::Center);
    Render();
  }
  EXPECT_EQ(Inked({0, 0, 720, 1280}), 0);
  // Stops the test unless there is exactly one message, since the next line reads the first.
  ASSERT_EQ(errors.Errors().size(), 1u);
  EXPECT_NE(errors.Errors()[0].find("Missing.ttf"), std::string::npos);
}

}  // namespace
}  // namespace wd

namespace wd {
namespace {

// A frame that changes a little from the one before is drawn by Update only where
// it changed, to the pixels Render draws for the whole frame: each row changes one
// thing in a frame that has every way of drawing (stretched, mirrored, turned,
// faded, clipped, text).
struct FrameChange {
  const char* name;
  std::function<void(struct ChangingFrame&)> change;
};

struct ChangingFrame {
  Vec2 heart{200, 300};
  float sparkleTurn = 30;
  std::string text = "Wedding";
  float fade = 0.5f;
  Vec2 clipped{330, 1000};
  bool extra = false;
  bool dropHeart = false;
  Rgba8 texel{40, 160, 90, 255};
};

class SdlRendererChangeTest : public ::testing::TestWithParam<FrameChange> {
 protected:
  void SetUp() override {
    AssetCache::SetRoot(WD_ASSET_DIR);
    heart_ = Assets::LoadTexture("art/fx/heart.png");
    soft_ = Assets::LoadTexture("art/fx/circle_soft.png");
    ASSERT_TRUE(heart_ && soft_ && changes_.ready() && whole_.ready());
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        gradient_->SetPixel(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 90, 255});
  }
  void TearDown() override { AssetCache::SetRoot(""); }

  void Build(const ChangingFrame& f, const TexturePtr& pixel, DrawList& list) {
    const auto whole = [](const TexturePtr& t) { return IntRect{0, 0, t->width(), t->height()}; };
    list.Clear();
    list.AddQuad(gradient_, whole(gradient_), {360, 640}, {720, 1280}, 0, Color::White());
    if (!f.dropHeart) list.AddQuad(heart_, whole(heart_), f.heart, {151, 141}, 0, Color::White());
    list.AddQuad(heart_, whole(heart_), {500, 300}, {41, 37}, 0, Color::White()).flipX = true;
    list.AddQuad(soft_, whole(soft_), {560, 700}, {60, 60}, f.sparkleTurn, {1, 0.9f, 0.7f, 0.8f});
    list.AddQuad(soft_, whole(soft_), {400, 760}, {static_cast<float>(soft_->width()), static_cast<float>(soft_->height())},
                 0, {1, 1, 1, f.fade});
    list.AddQuad(pixel, whole(pixel), {100, 100}, {40, 40}, 0, Color::White());
    list.AddText(nullptr, 48, f.text, {360, 500}, {500, 80}, 0, {0.6f, 0.2f, 0.4f, 1});
    list.SetClip(true, {300, 900, 60, 200});
    list.AddQuad(heart_, whole(heart_), f.clipped, {90, 84}, 0, Color::White());
    list.SetClip(false, {});
    if (f.extra) list.AddQuad(nullptr, {}, {620, 1150}, {30, 30}, 0, {0.2f, 0.4f, 1, 1});
  }
  // Draws `f` both ways: Update on one renderer, Render on the other. (Each has a
  // painted picture of its own: the renderer that uploads a change takes it.)
  void Draw(const ChangingFrame& f) {
    DrawList list;
    for (const TexturePtr& pixel : {pixels_[0], pixels_[1]}) pixel->SetPixel(0, 0, f.texel);
    Build(f, pixels_[0], list);
    whole_.renderer()->Render(list);
    Build(f, pixels_[1], list);
    changes_.renderer()->Update(list);
  }

  TexturePtr heart_, soft_;
  TexturePtr gradient_ = std::make_shared<Texture>(16, 8);
  TexturePtr pixels_[2] = {std::make_shared<Texture>(1, 1), std::make_shared<Texture>(1, 1)};
  SdlHeadlessTarget changes_, whole_;
};

int DifferentPixels(const Texture& a, const Texture& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
  return count;
}

TEST_P(SdlRendererChangeTest, DrawsOnlyWhereItChangedToTheWholeFramesPixels) {
  ChangingFrame frame;
  Draw(frame);
  frame.extra = true;  // the second frame gives the steady quads their finished copies
  Draw(frame);
  GetParam().change(frame);
  Draw(frame);
  const TexturePtr drawn = changes_.renderer()->ReadPixels(), expected = whole_.renderer()->ReadPixels();
  ASSERT_TRUE(drawn && expected);
  EXPECT_EQ(DifferentPixels(*drawn, *expected), 0);
  EXPECT_GT(changes_.renderer()->updatedPixels(), 0);
  EXPECT_LT(changes_.renderer()->updatedPixels(), Canvas::kWidth * Canvas::kHeight / 8);
}

const FrameChange kFrameChanges[] = {
    {"Moved", [](ChangingFrame& f) { f.heart = {230, 320}; }},
    {"Gone", [](ChangingFrame& f) { f.dropHeart = true; }},
    {"Added", [](ChangingFrame& f) { f.extra = false; }},
    {"Turned", [](ChangingFrame& f) { f.sparkleTurn = 47; }},
    {"TextChanged", [](ChangingFrame& f) { f.text = "Day"; }},
    {"TexelChanged", [](ChangingFrame& f) { f.texel = {250, 10, 10, 255}; }},
    {"Faded", [](ChangingFrame& f) { f.fade = 0.2f; }},
    {"ClippedMoved", [](ChangingFrame& f) { f.clipped = {360, 1010}; }},
};

INSTANTIATE_TEST_SUITE_P(Changes, SdlRendererChangeTest, ::testing::ValuesIn(kFrameChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wd
