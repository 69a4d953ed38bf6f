/*
 * Checks PaintSurface pixel by pixel on small pictures: which pixels a stamp covers, how ink mixes
 * with what lies below, and how patterns, masks, lock areas and black outlines limit it. StampAt
 * and StrokeTo drive the painting in pixel coordinates, while the pointer tests go through the
 * canvas, the collider and the frame step. The fixture builds a node with a RawImage, a collider
 * and the surface. The surface paints into its own copy of the picture, so tests compare that copy
 * with the original. A last test loads the demo scene, draws, saves and reads the file back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/StorageTestSupport.h"
#include "engine/WidgetTestSupport.h"
#include "engine/assets/AssetCache.h"
#include "engine/storage/DataFolderRoot.h"
#include "platform/storage/DataFolder.h"
#include "platform/physics/MeshCollider.h"
#include "platform/paint/PaintSurface.h"
#include "platform/assets/Png.h"
#include "platform/render/RawImage.h"

namespace wd::test {
namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

// Brush colours are floats from 0 to 1 while the tests think in bytes. The surface must turn 128 /
// 255 back into exactly 128 for the expected values to hold.
Color ColorOf(Rgba8 p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

TexturePtr Plain(int width, int height, Rgba8 fill) { return std::make_shared<Texture>(width, height, fill); }

// The picture as rows of '#' (pixels equal to `ink`) and '.' (any other).
std::vector<std::string> Art(const Texture& t, Rgba8 ink) {
  // Row 0 comes first, and a pixel counts as ink only if its four channels all match. Blended or
  // softened ink therefore shows as '.'.
  std::vector<std::string> rows;
  for (int y = 0; y < t.height(); ++y) {
    std::string row;
    for (int x = 0; x < t.width(); ++x) row += t.GetPixel(x, y) == ink ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Walks both pixel lists by index, so the two pictures must have the same size.
int ChangedPixels(const Texture& painted, const Texture& before) {
  int changed = 0;
  for (std::size_t i = 0; i < painted.pixels().size(); ++i) changed += painted.pixels()[i] != before.pixels()[i];
  return changed;
}

// The canvas point over the centre of pixel (x, y) of a surface whose node is
// `size` canvas units at `pos` from the canvas centre.
Vec2 PointOver(const Texture& t, Vec2 pos, Vec2 size, int x, int y) {
  // Canvas y grows upwards and pixel rows grow downwards, hence the minus sign for y. On a 240 x
  // 20 picture shown 1:1 at the centre, pixel (20, 10) lies at (260.5, 639.5). The half pixel
  // keeps the point away from pixel borders, where rounding could pick a neighbour.
  return {360 + pos.x - size.x / 2 + (x + 0.5f) * size.x / t.width(),
          640 + pos.y + size.y / 2 - (y + 0.5f) * size.y / t.height()};
}

// Builds surfaces on the fixture's canvas. A surface added later lies above the earlier ones, so
// loops that paint through the pointer destroy theirs after each case, or the next case would
// share its place with an old one.
class PaintSurfaceTest : public WidgetFixture {
 protected:
  // The RawImage is added before the picture is handed over, because the surface shows its copy
  // through it. The collider is what the pointer's ray hits. StampAt works without either.
  PaintSurface* AddSurface(const std::string& name, TexturePtr picture, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
    Node* n = Make(name, canvas, pos, size);
    n->AddComponent<RawImage>();
    n->AddComponent<MeshCollider>();
    auto* surface = n->AddComponent<PaintSurface>();
    surface->SetTexture(std::move(picture));
    return surface;
  }
  static void ColorBrush(PaintSurface& s, int size, Rgba8 color) {
    s.brush.width = s.brush.height = size;
    s.brush.color = ColorOf(color);
  }
  // Sets both modes, which anchors the pattern to the surface's grid instead of the stamp's box.
  // Tests that need the other combinations set the modes themselves.
  static void PatternBrush(PaintSurface& s, int size, TexturePtr pattern) {
    s.brush.width = s.brush.height = size;
    s.brush.pattern = std::move(pattern);
    s.brushMode = BrushMode::Pattern;
    s.drawMode = DrawMode::Pattern;
  }
};

TEST_F(PaintSurfaceTest, PaintsIntoItsOwnCopyShownByTheRawImageAndMarksOnlyTheStampDirty) {
  const TexturePtr picture = Plain(8, 6, kWhite);
  PaintSurface* surface = AddSurface("Surface", picture);
  const TexturePtr copy = surface->texture();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, picture);
  EXPECT_FALSE(surface->painted());
  EXPECT_EQ(surface->GetComponent<RawImage>()->texture, copy);
  EXPECT_EQ(copy->width(), 8);
  EXPECT_EQ(copy->height(), 6);

  ColorBrush(*surface, 3, kRed);
  surface->StampAt(3, 2);
  EXPECT_TRUE(surface->painted());
  // A 3 x 3 stamp centred on (3, 2) spans columns 2 to 4 and rows 1 to 3.
  EXPECT_EQ(copy->TakeDirty(), (IntRect{2, 1, 3, 3}));
  EXPECT_EQ(copy->GetPixel(3, 2), kRed);
  // The picture handed over stays as it was, so several surfaces can start from one texture.
  EXPECT_EQ(Art(*picture, kWhite), std::vector<std::string>(6, "########"));
  // A stamp over the edge marks only what lies inside.
  surface->StampAt(0, 0);
  // The stamp spans -1 to 1 both ways, of which 0 to 1 is inside. The earlier stamp is missing
  // from the rectangle, because taking the dirty area also clears it.
  EXPECT_EQ(copy->TakeDirty(), (IntRect{0, 0, 2, 2}));

  // A copied surface paints into a copy of its own.
  Node* twin = Node::Instantiate(surface->node(), canvas);
  auto* twinSurface = twin->GetComponent<PaintSurface>();
  ASSERT_NE(twinSurface->texture(), copy);
  EXPECT_EQ(twin->GetComponent<RawImage>()->texture, twinSurface->texture());
  // The twin starts with the paint already on the surface, not with the original picture.
  EXPECT_EQ(twinSurface->texture()->GetPixel(3, 2), kRed);
  twinSurface->StampAt(6, 4);
  EXPECT_EQ(copy->GetPixel(6, 4), kWhite);
}

// A pixel is painted if its centre lies inside the ellipse. In the 4 x 4 brush a corner centre is
// 1.5 from the middle both ways, and 2 * (1.5 / 2)^2 = 1.125 is above 1, so it stays out. Its
// neighbour gives 0.0625 + 0.5625 = 0.625 and is in.
TEST_F(PaintSurfaceTest, TheBrushCoversThePixelsWhoseCentresLieInsideItsEllipse) {
  struct Case {
    int width, height;
    std::vector<std::string> art;  // the brush's box, centred on pixel (4, 4) of a 9 x 9 picture
  };
  const Case cases[] = {
      {1, 1, {"#"}},
      {2, 2, {"##", "##"}},
      {4, 4, {".##.", "####", "####", ".##."}},
      {5, 5, {".###.", "#####", "#####", "#####", ".###."}},
      {6, 3, {".####.", "######", ".####."}},
      {7, 7, {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."}},
  };
  for (const Case& c : cases) {
    PaintSurface* surface = AddSurface("Surface", Plain(9, 9, kWhite));
    surface->brush.width = c.width;
    surface->brush.height = c.height;
    surface->brush.color = ColorOf(kRed);
    surface->StampAt(4, 4);
    std::vector<std::string> expected(9, ".........");
    // An even brush can't be centred on a pixel and reaches one further to the left and up: width
    // 4 starts at 4 - 2 = 2 and covers columns 2 to 5, while width 5 covers 2 to 6.
    for (int row = 0; row < c.height; ++row)
      expected[4 - c.height / 2 + row].replace(4 - c.width / 2, c.width, c.art[row]);
    EXPECT_EQ(Art(*surface->texture(), kRed), expected) << c.width << " x " << c.height;
  }
}

// With alpha, ink is laid over the pixel in straight alpha. For two half transparent colours the
// weights are 128 * 255 = 32640 for the ink and 128 * 127 = 16256 for what is below, 48896
// together. That gives red 170, blue 85 and alpha 48896 / 255, about 192. In additive mode the
// alpha scales the colours but is itself added whole: 100 + 102 = 202.
TEST_F(PaintSurfaceTest, ColourBrushReplacesBlendsOrAdds) {
  struct Case {
    const char* what;
    bool useAlpha, additive;
    Rgba8 color, before, after;
  };
  const Case cases[] = {
      {"replace, alpha included", false, false, {200, 100, 50, 128}, {10, 20, 30, 255}, {200, 100, 50, 128}},
      {"alpha over opaque", true, false, {255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
      {"alpha over transparent", true, false, {255, 0, 0, 128}, {0, 0, 255, 0}, {255, 0, 0, 128}},
      {"alpha over half transparent", true, false, {255, 0, 0, 128}, {0, 0, 255, 128}, {170, 0, 85, 192}},
      {"alpha zero leaves the pixel", true, false, {255, 0, 0, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"additive, clamped", false, true, {100, 200, 50, 100}, {200, 100, 10, 200}, {255, 255, 60, 255}},
      {"additive scaled by alpha", true, true, {100, 200, 50, 102}, {200, 100, 10, 100}, {240, 180, 30, 202}},
  };
  for (const Case& c : cases) {
    PaintSurface* surface = AddSurface("Surface", Plain(5, 5, c.before));
    ColorBrush(*surface, 3, c.color);
    surface->brush.useBrushAlpha = c.useAlpha;
    surface->brush.additive = c.additive;
    surface->StampAt(2, 2);
    EXPECT_EQ(surface->texture()->GetPixel(2, 2), c.after) << c.what;
    // The stamp covers 1 to 3 both ways, so the corner shows that nothing outside it changes.
    EXPECT_EQ(surface->texture()->GetPixel(0, 0), c.before) << c.what;
  }
}

// Each pattern has a single colour, so the result does not depend on how it is aligned. Without
// alpha blending a transparent pattern pixel is copied like any other, which is how a pattern can
// erase; with blending it leaves the pixel alone.
TEST_F(PaintSurfaceTest, PatternBrushReplacesBlendsOrAddsThePatternPixel) {
  struct Case {
    const char* what;
    bool useAlpha, additive;
    Rgba8 pattern, before, after;
  };
  const Case cases[] = {
      {"replace", false, false, {10, 20, 30, 40}, kWhite, {10, 20, 30, 40}},
      {"a transparent pattern erases", false, false, {0, 0, 0, 0}, kWhite, {0, 0, 0, 0}},
      {"alpha over", true, false, {255, 0, 0, 128}, kBlue, {128, 0, 127, 255}},
      {"alpha over keeps what the transparent part covers", true, false, {0, 0, 0, 0}, kBlue, kBlue},
      {"additive", false, true, {100, 0, 0, 10}, {200, 5, 0, 250}, {255, 5, 0, 255}},
      {"additive scaled by alpha", true, true, {100, 200, 50, 102}, {200, 100, 10, 100}, {240, 180, 30, 202}},
  };
  for (const Case& c : cases) {
    PaintSurface* surface = AddSurface("Surface", Plain(5, 5, c.before));
    PatternBrush(*surface, 3, Plain(2, 2, c.pattern));
    surface->brush.useBrushAlpha = c.useAlpha;
    surface->brush.additive = c.additive;
    surface->StampAt(2, 2);
    EXPECT_EQ(surface->texture()->GetPixel(2, 2), c.after) << c.what;
    EXPECT_EQ(surface->texture()->GetPixel(0, 0), c.before) << c.what;
  }
}

// The header's per-pixel rule, written out plainly in integers (straight alpha,
// rounded to nearest), for checking the fast paths against.
Rgba8 Documented(Rgba8 s, Rgba8 d, bool useAlpha, bool additive) {
  auto u8 = [](int v) { return static_cast<std::uint8_t>(std::min(v, 255)); };
  if (additive) {
    // 100 at alpha 102 gives (10200 + 127) / 255 = 40, so a red of 200 becomes 240. Sums above 255
    // are cut off by u8, and no term is negative.
    auto scaled = [&](int c) { return useAlpha ? (c * s.a + 127) / 255 : c; };
    return {u8(d.r + scaled(s.r)), u8(d.g + scaled(s.g)), u8(d.b + scaled(s.b)), u8(d.a + s.a)};
  }
  if (!useAlpha) return s;
  const int below = d.a * (255 - s.a), total = s.a * 255 + below;  // a' in 1/65025
  // The total is 0 only if both alphas are 0. Returning the old pixel then keeps its hidden colour
  // and avoids a division by zero.
  if (total == 0) return d;
  // A mean weighted by the two alphas, with half the total added for rounding. The largest sum is
  // near 255 * 65025, about 16.6 million, which fits an int.
  auto c = [&](int sc, int dc) { return u8((sc * s.a * 255 + dc * below + total / 2) / total); };
  return {c(s.r, d.r), c(s.g, d.g), c(s.b, d.b), u8((total + 127) / 255)};
}

TEST_F(PaintSurfaceTest, EveryPixelFollowsTheDocumentedRuleWhateverPathPaintsIt) {
  // Opaque rows (the fast mix, whole blocks and tails), rows of mixed alpha, and a
  // pattern with mixed alpha; 13 pixels a row so that blocks of four leave tails.
  std::uint32_t state = 99;
  auto next = [&state] {
    // A small generator with a fixed start, so a failure shows up again at the same pixel. The
    // unsigned product wraps by design, and the top byte is used because the low bits of such a
    // sequence repeat quickly.
    state = state * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(state >> 24);
  };
  auto alphaOf = [&](bool opaque) -> std::uint8_t {
    // Draws a byte even when the result is 255 anyway, so opaque and mixed rows use up the
    // sequence alike. Values below 40 become 0 and those above 215 become 255, so both extremes
    // occur often enough to meet their special cases.
    const std::uint8_t a = next();
    return opaque ? 255 : a < 40 ? 0 : a > 215 ? 255 : a;
  };
  TexturePtr picture = Plain(13, 7, {});
  // Rows 0 to 3 are opaque and rows 4 to 6 are mixed. A braced list is evaluated from left to
  // right, so the random bytes land in the same channels everywhere.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) picture->SetPixel(x, y, {next(), next(), next(), alphaOf(y < 4)});
  TexturePtr pattern = Plain(5, 3, {});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pattern->SetPixel(x, y, {next(), next(), next(), alphaOf(false)});
  const Rgba8 color{200, 60, 90, 77};
  for (bool usePattern : {false, true}) {
    for (int mode = 0; mode < 4; ++mode) {
      // The two low bits of the mode switch alpha and additive separately, so 0 to 3 cover the
      // four combinations.
      const bool useAlpha = mode & 1, additive = mode & 2;
      PaintSurface* surface = AddSurface("Surface", picture);
      // At size 40 the ellipse covers the whole 13 x 7 picture from (6, 3), so each pixel can be
      // compared and none is left out by the brush's shape.
      ColorBrush(*surface, 40, color);
      if (usePattern) PatternBrush(*surface, 40, pattern);
      surface->brush.useBrushAlpha = useAlpha;
      surface->brush.additive = additive;
      surface->StampAt(6, 3);
      for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x) {
          // The expected pattern pixel comes from the surface's coordinates, not the stamp's:
          // column 12 takes pattern column 12 % 5 = 2.
          const Rgba8 ink = usePattern ? pattern->GetPixel(x % 5, y % 3) : color;
          ASSERT_EQ(surface->texture()->GetPixel(x, y),
                    Documented(ink, picture->GetPixel(x, y), useAlpha, additive))
              << (usePattern ? "pattern" : "colour") << " alpha " << useAlpha << " additive " << additive << " at "
              << x << "," << y;
        }
      }
      surface->node().Destroy();
    }
  }
}

// The pattern is fixed to the surface, so separate stamps uncover parts of one picture that fit
// together. The gradient gives every pixel its own colour, which makes a shift by a single pixel
// visible.
TEST_F(PaintSurfaceTest, APatternTilesOverTheSurfaceGridSoThatAFullSizeOneRevealsItself) {
  auto gradient = [](int w, int h) {
    auto t = Plain(w, h, {});
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t->SetPixel(x, y, {std::uint8_t(x * 20), std::uint8_t(y * 20), 7, 255});
    return t;
  };
  PaintSurface* surface = AddSurface("Surface", Plain(8, 8, kWhite));
  const TexturePtr hidden = gradient(8, 8);
  PatternBrush(*surface, 3, hidden);
  surface->StampAt(5, 2);
  EXPECT_EQ(surface->texture()->GetPixel(5, 2), hidden->GetPixel(5, 2));
  EXPECT_EQ(surface->texture()->GetPixel(4, 1), hidden->GetPixel(4, 1));
  EXPECT_EQ(surface->texture()->GetPixel(2, 2), kWhite);
  // A smaller pattern repeats every pattern width and height.
  const TexturePtr tile = gradient(3, 2);
  // With a 3 x 2 tile, surface pixel (7, 5) takes tile pixel (1, 1). The brush of 20 covers the
  // whole surface in one stamp.
  surface->brush.pattern = tile;
  surface->brush.width = surface->brush.height = 20;
  surface->StampAt(4, 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(surface->texture()->GetPixel(x, y), tile->GetPixel(x % 3, y % 2)) << x << "," << y;
}

// Either mode is enough to choose the pattern over the colour. Where the pattern starts depends on
// drawMode: Pattern counts from the surface's corner, so (5, 5) reads 5 % 4 = 1 both ways, while
// Default counts from the corner of the stamp's box.
TEST_F(PaintSurfaceTest, EitherModeAskingForThePatternPaintsIt) {
  // Pattern pixel (0, 0) green, the rest blue; a 1 x 1 stamp at (5, 5).
  TexturePtr pattern = Plain(4, 4, kBlue);
  pattern->SetPixel(0, 0, kGreen);
  struct Case {
    BrushMode brushMode;
    DrawMode drawMode;
    Rgba8 painted;
  };
  const Case cases[] = {
      {BrushMode::Color, DrawMode::Default, kRed},   // the colour
      {BrushMode::Color, DrawMode::Pattern, kBlue},  // pattern pixel (1, 1): on the surface grid
      {BrushMode::Pattern, DrawMode::Pattern, kBlue},
      {BrushMode::Pattern, DrawMode::Default, kGreen},  // pattern pixel (0, 0): from the stamp's box
  };
  for (const Case& c : cases) {
    PaintSurface* surface = AddSurface("Surface", Plain(8, 8, kWhite));
    ColorBrush(*surface, 1, kRed);
    surface->brush.pattern = pattern;
    surface->brushMode = c.brushMode;
    surface->drawMode = c.drawMode;
    surface->StampAt(5, 5);
    EXPECT_EQ(surface->texture()->GetPixel(5, 5), c.painted) << int(c.brushMode) << "/" << int(c.drawMode);
  }
}

TEST_F(PaintSurfaceTest, NothingIsPaintedWhereTheMaskIsTransparent) {
  // A 4 x 2 mask stretched over the 8 x 4 surface: its left half is transparent.
  TexturePtr mask = Plain(4, 2, kWhite);
  mask->SetPixel(0, 0, {255, 255, 255, 0});
  mask->SetPixel(1, 0, {255, 255, 255, 0});
  mask->SetPixel(0, 1, {255, 255, 255, 0});
  mask->SetPixel(1, 1, {0, 0, 0, 0});
  mask->SetPixel(3, 1, {0, 0, 0, 1});  // any alpha above 0 lets paint through
  PaintSurface* surface = AddSurface("Surface", Plain(8, 4, kWhite));
  ColorBrush(*surface, 20, kRed);
  surface->SetMask(mask);
  surface->StampAt(4, 2);
  EXPECT_EQ(Art(*surface->texture(), kRed),
            (std::vector<std::string>{"....####", "....####", "....####", "....####"}));
}

TEST_F(PaintSurfaceTest, PaintKeptInsideTheLockAreaStaysInTheSeedPixelsRegion) {
  // Two light regions split by a dark line; (1, 3) differs a little from the seed and
  // belongs to the region, the grey (5, 1) differs too much.
  TexturePtr picture = Plain(8, 4, kWhite);
  for (int y = 0; y < 4; ++y) picture->SetPixel(3, y, {90, 90, 90, 255});
  // This pixel is at most 40 away from the white seed in a channel and is accepted; the grey one
  // is 105 away and is not.
  picture->SetPixel(1, 3, {215, 230, 240, 255});
  picture->SetPixel(5, 1, {150, 150, 150, 255});
  PaintSurface* surface = AddSurface("Surface", picture);
  ColorBrush(*surface, 20, kRed);
  surface->brush.keepInsideLockArea = true;
  surface->StampAt(4, 2);
  // Asking for the lock area without having one blocks the paint altogether instead of letting it
  // go anywhere.
  EXPECT_EQ(ChangedPixels(*surface->texture(), *picture), 0) << "no lock area yet: nothing may change";

  surface->CreateLockAreaFromPixel(6, 0);
  ASSERT_TRUE(surface->hasLockArea());
  // The stamp covers both halves, but paint lands only in the region connected to (6, 0). The grey
  // pixel stays as a hole in it.
  surface->StampAt(4, 2);
  EXPECT_EQ(Art(*surface->texture(), kRed),
            (std::vector<std::string>{"....####", "....#.##", "....####", "....####"}));

  // The region follows the picture as handed over: a dot painted into it since does
  // not cut the dot out of it.
  ColorBrush(*surface, 1, kBlue);
  // The dot lies in the left region while the lock area is still the right one, so the restriction
  // is lifted for this one stamp.
  surface->brush.keepInsideLockArea = false;
  surface->StampAt(1, 1);
  ColorBrush(*surface, 20, kGreen);
  surface->brush.keepInsideLockArea = true;
  // The new seed replaces the old area. The region includes the blue dot at (1, 1), since it is
  // searched in the picture as it was handed over, and column 3 still bounds it.
  surface->CreateLockAreaFromPixel(0, 0);
  surface->StampAt(4, 2);
  EXPECT_EQ(Art(*surface->texture(), kGreen),
            (std::vector<std::string>{"###.....", "###.....", "###.....", "###....."}));

  // Or the mask, stretched over the surface: its left half, without column 3 of the picture.
  TexturePtr mask = Plain(2, 1, {0, 0, 0, 255});
  mask->SetPixel(1, 0, {0, 0, 0, 0});
  // Hands the picture over again, which removes the earlier paint before the next comparison.
  surface->SetTexture(picture);
  surface->SetMask(mask);
  surface->lockAreaSource = LockAreaSource::Mask;
  // Here the region is searched in the mask. Mask pixel (0, 0) covers surface columns 0 to 3, so
  // the dark line in column 3 is painted as well.
  surface->CreateLockAreaFromPixel(1, 1);
  surface->StampAt(4, 2);
  EXPECT_EQ(Art(*surface->texture(), kGreen),
            (std::vector<std::string>{"####....", "####....", "####....", "####...."}));

  CapturedLog log;
  // Column 8 is one past the last. A failed attempt also drops the area that existed before, so no
  // stale region stays in force.
  surface->CreateLockAreaFromPixel(8, 0);
  EXPECT_FALSE(surface->hasLockArea());
  EXPECT_TRUE(log.HasError("lock area seed (8, 0) is outside the 8 x 4 picture"));
  surface->SetMask(nullptr);
  surface->CreateLockAreaFromPixel(0, 0);
  EXPECT_FALSE(surface->hasLockArea());
  EXPECT_TRUE(log.HasError("there is no mask"));
}

// A pixel counts as black while its largest channel is at most 24: {24, 10, 0} is kept and {25, 0,
// 0} is painted. A fully transparent pixel does not count as black, but an alpha of 1 is enough.
TEST_F(PaintSurfaceTest, BlackOutlinesStayUnlessTheBrushMayPaintOverBlack) {
  const Rgba8 row[] = {kBlack, {24, 10, 0, 255}, {25, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 1}, kWhite};
  TexturePtr picture = Plain(6, 1, {});
  for (int x = 0; x < 6; ++x) picture->SetPixel(x, 0, row[x]);
  for (bool overBlack : {false, true}) {
    PaintSurface* surface = AddSurface("Surface", picture);
    ColorBrush(*surface, 20, kRed);
    surface->brush.paintOverBlack = overBlack;
    surface->StampAt(3, 0);
    EXPECT_EQ(Art(*surface->texture(), kRed)[0], overBlack ? "######" : "..##.#");
  }
}

TEST_F(PaintSurfaceTest, ThePointerPaintsThePixelUnderItThroughTheSurfacesRectangle) {
  struct Case {
    Rect uv;
    int x;
  };
  for (const Case& c : {Case{{0, 0, 1, 1}, 1}, Case{{1, 0, -1, 1}, 8}}) {
    PaintSurface* surface = AddSurface("Surface", Plain(10, 10, kWhite));
    surface->GetComponent<RawImage>()->uvRect = c.uv;
    ColorBrush(*surface, 1, kRed);
    // The node spans 310 to 410 across and 590 to 690 up, so the point falls at 1.5 pixels across
    // and, counted from the top, 2.5 down: pixel (1, 2). With the mirrored rectangle, u is 1 -
    // 0.15 = 0.85, which is column 8.
    Press({325, 665});  // 15 % across, 75 % up the 100 x 100 node
    EXPECT_EQ(ChangedPixels(*surface->texture(), *Plain(10, 10, kWhite)), 0) << "drawing is off";
    // The press made while drawing was off is let go first, so that the next one is a new press.
    Release({325, 665});
    surface->SetDrawing(true);
    Press({325, 665});
    EXPECT_EQ(surface->texture()->GetPixel(c.x, 2), kRed);
    EXPECT_EQ(ChangedPixels(*surface->texture(), *Plain(10, 10, kWhite)), 1);
    Release({325, 665});
    // Removes the surface so that the next case's ray can't meet it.
    surface->node().Destroy();
  }
}

// Below spans 310 to 410 across and Above 360 to 460, so x = 385 lies on both. Above was added
// later and is hit first.
TEST_F(PaintSurfaceTest, OnlyTheTopmostEnabledColliderUnderThePointPaints) {
  PaintSurface* below = AddSurface("Below", Plain(10, 10, kWhite), {0, 0});
  PaintSurface* above = AddSurface("Above", Plain(10, 10, kWhite), {50, 0});
  for (PaintSurface* s : {below, above}) {
    ColorBrush(*s, 1, kRed);
    s->SetDrawing(true);
  }
  const Vec2 overlap{385, 640};
  // Hands both surfaces a fresh white picture before the press, so the counts belong to that one
  // press.
  auto paintAt = [&] {
    below->SetTexture(Plain(10, 10, kWhite));
    above->SetTexture(Plain(10, 10, kWhite));
    Press(overlap);
    Release(overlap);
    return std::pair{ChangedPixels(*below->texture(), *Plain(10, 10, kWhite)),
                     ChangedPixels(*above->texture(), *Plain(10, 10, kWhite))};
  };
  EXPECT_EQ(paintAt(), std::pair(0, 1));
  above->SetDrawing(false);
  EXPECT_EQ(paintAt(), std::pair(0, 0)) << "a surface that does not draw still blocks the ray";
  // Disabling the collider, unlike switching the drawing off, takes the surface out of the ray's
  // way, and the one beneath is reached.
  above->GetComponent<MeshCollider>()->SetEnabled(false);
  EXPECT_EQ(paintAt(), std::pair(1, 0));
}

TEST_F(PaintSurfaceTest, ARaySourcePaintsEveryFrameWithoutThePointerUntilItIsGone) {
  PaintSurface* surface = AddSurface("Surface", Plain(10, 10, kWhite));
  ColorBrush(*surface, 1, kRed);
  // The canvas centre is (360, 640), so the tip stands at (325, 665), which is 1.5 pixels across
  // and 2.5 down on the 10 x 10 picture.
  Node* tip = Make("Tip", canvas, {-35, 25}, {4, 4});  // over pixel (1, 2)
  surface->SetRaySource(tip);
  surface->SetUseRaySource(true);
  surface->SetDrawing(true);
  Step(world);
  EXPECT_EQ(Art(*surface->texture(), kRed)[2], ".#........");
  tip->SetAnchoredPosition({15, 25});  // over pixel (6, 2): the stroke joins the two
  // The tip moved from column 1 to column 6 within one frame. Both positions belong to one stroke,
  // so the four pixels between them are filled as well.
  Step(world);
  EXPECT_EQ(Art(*surface->texture(), kRed)[2], ".######...");
  // Losing the source must not hand control back to the pointer while the ray source stays
  // switched on; the count of 6 at the end confirms that the press added nothing.
  tip->Destroy();
  Press({395, 665});  // the pointer over pixel (8, 2) does not paint while the ray source is on
  EXPECT_EQ(Art(*surface->texture(), kRed)[2], ".######...");
  EXPECT_EQ(ChangedPixels(*surface->texture(), *Plain(10, 10, kWhite)), 6);
}

TEST_F(PaintSurfaceTest, AFastMoveIsJoinedWithoutGapsAndALiftEndsTheStroke) {
  const Vec2 size{240, 20};
  PaintSurface* surface = AddSurface("Surface", Plain(240, 20, kWhite), {0, 0}, size);
  ColorBrush(*surface, 8, kRed);
  surface->SetDrawing(true);
  const Texture& t = *surface->texture();
  Press(PointOver(t, {0, 0}, size, 20, 10));
  Move(PointOver(t, {0, 0}, size, 220, 10));  // 200 pixels in one frame
  // Checks rows 8 to 12, well within the brush's 8 rows, since its outer rows are narrower at the
  // ends of the stroke.
  for (int y = 8; y <= 12; ++y)
    for (int x = 20; x <= 220; ++x) ASSERT_EQ(surface->texture()->GetPixel(x, y), kRed) << x << "," << y;
  Release(PointOver(t, {0, 0}, size, 220, 10));

  surface->SetTexture(Plain(240, 20, kWhite));
  // Two separate taps at the same two points. Column 120 has to stay white, because a release
  // forgets the last position and the next press starts a new stroke.
  for (int x : {20, 220}) {
    Press(PointOver(*surface->texture(), {0, 0}, size, x, 10));
    Release(PointOver(*surface->texture(), {0, 0}, size, x, 10));
  }
  EXPECT_EQ(surface->texture()->GetPixel(120, 10), kWhite);
  EXPECT_EQ(surface->texture()->GetPixel(220, 10), kRed);
}

// Within one stroke, overlapping stamps must not add up, or translucent ink would darken wherever
// stamps overlap. The stroke lays a single coat, and a new one begins after EndStroke.
TEST_F(PaintSurfaceTest, AStrokeOfATranslucentColourRaisesAPixelOnceAndItsEdgeIsSoft) {
  PaintSurface* surface = AddSurface("Surface", Plain(60, 20, kWhite));
  const Rgba8 ink{255, 0, 0, 100};
  ColorBrush(*surface, 16, ink);
  surface->brush.useBrushAlpha = true;
  const Texture& t = *surface->texture();
  // Back and forth four times in one stroke: every stamp crosses the middle.
  for (int pass = 0; pass < 4; ++pass) surface->StrokeTo(pass % 2 ? 10 : 50, 10);
  surface->EndStroke();
  // One coat of alpha 100 on white lowers green and blue from 255 to 155.
  const Rgba8 once = Documented(ink, kWhite, true, false);
  EXPECT_EQ(t.GetPixel(30, 10), once);
  EXPECT_EQ(t.GetPixel(30, 13), once);  // inside half the radius: full coverage
  // Row 16 is 6 pixels from the stroke's middle with a radius of 8, beyond half the radius, so its
  // green must lie strictly between 155 and 255.
  const Rgba8 edge = t.GetPixel(30, 16);
  EXPECT_GT(edge.g, once.g) << "the edge is covered less";
  EXPECT_LT(edge.g, 255) << "but covered";
  // The next stroke lays its coat on top.
  surface->StrokeTo(20, 10);
  surface->StrokeTo(40, 10);
  surface->EndStroke();
  // The second coat mixes with the first one's result rather than with white, taking green from
  // 155 down to 94.
  EXPECT_EQ(t.GetPixel(30, 10), Documented(ink, once, true, false));
}

// Each case breaks a single setting on a surface that would otherwise paint, then presses in its
// middle. Since the setup runs after drawing is switched on, the first case can switch it off
// again.
TEST_F(PaintSurfaceTest, BrokenSettingsPaintNothingAndNeverFail) {
  struct Case {
    const char* what;
    std::function<void(PaintSurface&)> setup;
  };
  const Case cases[] = {
      {"drawing off", [](PaintSurface& s) { s.SetDrawing(false); }},
      {"zero width", [](PaintSurface& s) { s.brush.width = 0; }},
      {"negative height", [](PaintSurface& s) { s.brush.height = -3; }},
      {"pattern mode without a pattern", [](PaintSurface& s) { s.brushMode = BrushMode::Pattern; }},
      {"empty pattern",
       [](PaintSurface& s) {
         s.drawMode = DrawMode::Pattern;
         // A pattern of no pixels has nothing to tile, so it has to count as no pattern before any
         // position is taken modulo its size.
         s.brush.pattern = Plain(0, 0, kRed);
       }},
      {"empty mask", [](PaintSurface& s) { s.SetMask(Plain(0, 3, kWhite)); }},
  };
  const Vec2 centre{360, 640};
  for (const Case& c : cases) {
    PaintSurface* surface = AddSurface("Surface", Plain(10, 10, kWhite));
    ColorBrush(*surface, 4, kRed);
    surface->SetDrawing(true);
    c.setup(*surface);
    Press(centre);
    Release(centre);
    EXPECT_EQ(ChangedPixels(*surface->texture(), *Plain(10, 10, kWhite)), 0) << c.what;
    surface->node().Destroy();
  }
  // Without a picture (never handed one, or handed none).
  CapturedLog log;
  // A null picture is reported at once, with the node's path. The calls after it have no picture
  // to work on and must each return without creating one.
  PaintSurface* bare = AddSurface("Bare", nullptr);
  EXPECT_TRUE(log.HasError("PaintSurface on 'Canvas/Bare': no picture to paint on"));
  ColorBrush(*bare, 4, kRed);
  bare->SetDrawing(true);
  bare->CreateLockAreaFromPixel(0, 0);
  bare->SaveToDataFolder("/Bare.png");
  Press(centre);
  Release(centre);
  EXPECT_EQ(bare->texture(), nullptr);
  EXPECT_TRUE(log.HasError("no painted picture to save"));
}

// Runs a real scene from the asset folder, with the saved files redirected into a temporary folder
// so that no actual data is touched.
class PaintDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    AssetCache::SetRoot(WD_ASSET_DIR);
    ASSERT_TRUE(DataFolderRoot::Set(data.Path().string() + "/"));
    world.SetSceneSource(&Engine::BuildScene);
  }
  // The root is set through a static call and would otherwise keep pointing at this test's folder
  // after it is gone.
  void TearDown() override { DataFolderRoot::Set(""); }
  // Steps the world after the press and again after the release, so that the button sees them in
  // two separate frames.
  void Click(Vec2 p) {
    world.pointer().QueueDown(p);
    Step(world);
    world.pointer().QueueUp(p);
    Step(world);
  }

  // Declared before the world, so the folder outlives anything in the scene that might still use
  // it.
  TempFolder data;
  World world;
};

TEST_F(PaintDemoTest, TheDemoSurfacePaintsPinkAroundTheOutlinesAndSavesItsPicture) {
  std::string error;
  ASSERT_TRUE(world.LoadNow("PaintDemo", &error)) << error;
  Node* node = world.roots()[0]->Find("Surface");
  ASSERT_NE(node, nullptr);
  auto* surface = node->GetComponent<PaintSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(surface->texture(), nullptr);
  // Refers to the live copy, so the later reads see the paint without fetching the texture again.
  const Texture& painted = *surface->texture();
  EXPECT_EQ(painted.width(), 256);
  EXPECT_EQ(node->GetComponent<RawImage>()->texture, surface->texture());
  const Rgba8 outline = painted.GetPixel(28, 132);  // on the face's left outline
  // Confirms that the chosen pixel is black beforehand. Without this, finding it black after the
  // stroke would prove nothing about the outline.
  ASSERT_EQ(outline, kBlack);

  // A stroke from the skin across the outline: pink everywhere but on the line.
  const Vec2 pos{0, 80}, size{512, 512};
  // The node shows 256 pixels over 512 units, two units a pixel, so pixel (60, 132) lies at (225,
  // 711). The move to column 10 happens in a single frame, and the joined stroke must cross the
  // line at column 28.
  world.pointer().QueueDown(PointOver(painted, pos, size, 60, 132));
  Step(world);
  world.pointer().QueueMove(PointOver(painted, pos, size, 10, 132));
  Step(world);
  world.pointer().QueueUp(PointOver(painted, pos, size, 10, 132));
  Step(world);
  const Rgba8 pink{236, 140, 181, 255};
  EXPECT_EQ(painted.GetPixel(60, 132), pink);
  // Column 15 lies beyond the outline, so the line is spared but does not stop the stroke.
  EXPECT_EQ(painted.GetPixel(15, 132), pink);
  EXPECT_EQ(painted.GetPixel(28, 132), kBlack);

  Click({360, 260});  // the Save button
  const auto bytes = DataFolder::ReadAll("/PaintDemo.png", test::kAnySize);
  ASSERT_TRUE(bytes.has_value());
  const TexturePtr saved = Png::Decode(*bytes);
  ASSERT_NE(saved, nullptr);
  // Both ranges are given with their ends, so a different number of pixels fails the comparison as
  // well as a different colour.
  EXPECT_TRUE(
      std::equal(saved->pixels().begin(), saved->pixels().end(), painted.pixels().begin(), painted.pixels().end()));
}

}  // namespace
}  // namespace wd::test
