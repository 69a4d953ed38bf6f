/*
 * Checks a picture held in memory as rows of RGBA pixels, together with the state kept beside
 * them: a changed area, a version, an id, a name, and the opaque and plain white flags. Writes
 * widen the changed area until TakeDirty hands it over and empties it, so several tests take it
 * between steps. Bad sizes and short pixel lists are expected to end as a logged error and a
 * usable picture, which is why a log capture is set up before the faulty call. The later tests
 * cover copies derived from a picture, then pixels that are fetched from a PendingPixels source on
 * first need.
 */
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "LogCapture.h"

namespace wd {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kClear{};

// Filling at construction is not a change: a new picture has no dirty area to take.
TEST(TextureTest, StartsFilledAndClean) {
  Texture texture(3, 2, kRed);
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 2);
  ASSERT_EQ(texture.pixels().size(), 6u);
  for (Rgba8 pixel : texture.pixels()) EXPECT_EQ(pixel, kRed);
  EXPECT_FALSE(texture.dirty());
  EXPECT_TRUE(texture.TakeDirty().Empty());
}

TEST(TextureTest, PixelsRunRowByRowFromTopLeft) {
  Texture texture(3, 2);
  texture.SetPixel(2, 1, kRed);
  // The index is y * width + x, so (2, 1) in a picture three wide is element 5, the last one.
  EXPECT_EQ(texture.pixels()[1 * 3 + 2], kRed);
  EXPECT_EQ(texture.GetPixel(2, 1), kRed);
  EXPECT_EQ(texture.GetPixel(1, 1), kClear);
}

TEST(TextureTest, BadSizesAreLoggedAndMended) {
  test::CapturedLog errors;
  Texture negative(-4, 3);
  EXPECT_EQ(negative.width(), 0);
  EXPECT_TRUE(negative.pixels().empty());

  // One pixel for four places: the given one stays first and the rest are filled with clear. Each
  // of the two bad constructions logs once, hence two errors below.
  Texture shortOfPixels(2, 2, std::vector<Rgba8>{kRed});
  ASSERT_EQ(shortOfPixels.pixels().size(), 4u);
  EXPECT_EQ(shortOfPixels.GetPixel(0, 0), kRed);
  EXPECT_EQ(shortOfPixels.GetPixel(1, 1), kClear);
  EXPECT_EQ(errors.Errors().size(), 2u);
}

TEST(TextureTest, OutOfRangeReadsClearAndWritesNothing) {
  Texture texture(4, 3, kRed);
  // Width 4 and height 3 are the first positions past the end. The INT_MIN and INT_MAX entries
  // need the range check to come before any y * width + x, which would overflow int.
  const std::pair<int, int> outside[] = {
      {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MAX, 0}, {0, INT_MIN}, {INT_MIN, INT_MAX}};
  for (auto [x, y] : outside) {
    EXPECT_EQ(texture.GetPixel(x, y), kClear) << x << "," << y;
    // The colour differs from the red fill, so a stray write would show in the loop below.
    texture.SetPixel(x, y, Rgba8{1, 2, 3, 4});
  }
  EXPECT_FALSE(texture.dirty());
  for (Rgba8 pixel : texture.pixels()) EXPECT_EQ(pixel, kRed);
}

TEST(TextureTest, DirtyAreaGrowsWithEveryChangeUntilTaken) {
  Texture texture(8, 8);
  texture.SetPixel(1, 1, kRed);
  EXPECT_EQ(texture.TakeDirty(), (IntRect{1, 1, 1, 1}));
  EXPECT_FALSE(texture.dirty());

  texture.SetPixel(5, 2, kRed);
  texture.SetPixel(2, 6, kRed);
  texture.MarkDirty({0, 3, 1, 1});
  // The area is one bounding box: x runs from 0 (the marked cell) to 5, y from 2 to 6, giving 6 by
  // 5 from (0, 2). MarkDirty counts even though it changes no pixel.
  EXPECT_EQ(texture.TakeDirty(), (IntRect{0, 2, 6, 5}));
  EXPECT_TRUE(texture.TakeDirty().Empty());
}

TEST(TextureTest, DirtyAreaIsClippedToThePicture) {
  struct Case {
    IntRect marked;
    IntRect expected;
  };
  // The first case spans -5 to 5 and keeps 0 to 5. With INT_MAX as position and size, x + w does
  // not fit an int, so the clipping must not depend on that sum. Zero and negative sizes mark
  // nothing.
  const Case cases[] = {
      {{-5, -5, 10, 10}, {0, 0, 5, 5}},
      {{6, 6, 100, 100}, {6, 6, 2, 2}},
      {{0, 0, INT_MAX, INT_MAX}, {0, 0, 8, 8}},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {}},
      {{9, 0, 3, 3}, {}},
      {{2, 2, 0, 5}, {}},
      {{2, 2, -3, 5}, {}},
  };
  for (const Case& c : cases) {
    Texture texture(8, 8);
    texture.MarkDirty(c.marked);
    IntRect taken = texture.TakeDirty();
    // Only emptiness is compared here, since the position of an empty rectangle carries no
    // meaning.
    if (c.expected.Empty()) {
      EXPECT_TRUE(taken.Empty()) << c.marked.x << "," << c.marked.y;
    } else {
      EXPECT_EQ(taken, c.expected) << c.marked.x << "," << c.marked.y;
    }
  }
}

TEST(TextureTest, SetPixelsReplacesAllOrNothing) {
  Texture texture(2, 2);
  std::vector<Rgba8> red(4, kRed);
  texture.SetPixels(red);
  EXPECT_EQ(texture.GetPixel(1, 1), kRed);
  EXPECT_EQ(texture.TakeDirty(), (IntRect{0, 0, 2, 2}));

  test::CapturedLog errors;
  std::vector<Rgba8> tooFew(3, Rgba8{9, 9, 9, 9});
  // Three pixels for four places are refused whole: the old red stays, nothing becomes dirty and
  // one error is logged.
  texture.SetPixels(tooFew);
  EXPECT_EQ(texture.GetPixel(0, 0), kRed);
  EXPECT_FALSE(texture.dirty());
  EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST(TextureTest, IdsAreUnique) {
  std::set<std::uint64_t> ids;
  Texture a(1, 1);
  Texture b(1, 1);
  TexturePtr c = a.Clone();
  TexturePtr d = a.ResizedBilinear(2, 2);
  // insert reports false for a value already in the set, so a derived picture reusing its source's
  // id would fail.
  for (std::uint64_t id : {a.id(), b.id(), c->id(), d->id()}) EXPECT_TRUE(ids.insert(id).second);
}

TEST(TextureTest, CloneIsAnIndependentCopyWithName) {
  Texture original(2, 1, std::vector<Rgba8>{kRed, Rgba8{0, 0, 255, 128}});
  original.SetName("blush");
  TexturePtr copy = original.Clone();
  EXPECT_EQ(copy->name(), "blush");
  EXPECT_NE(copy->id(), original.id());
  EXPECT_TRUE(std::equal(copy->pixels().begin(), copy->pixels().end(), original.pixels().begin(),
                         original.pixels().end()));
  copy->SetPixel(0, 0, kClear);
  EXPECT_EQ(original.GetPixel(0, 0), kRed);
}

TEST(TextureTest, TintedKeepsTheShapeInAFlatColour) {
  Texture shape(3, 1, std::vector<Rgba8>{Rgba8{10, 20, 30, 255}, Rgba8{200, 0, 0, 128}, kClear});
  shape.SetName("shadow");
  // The colour comes from the tint alone, and alpha is the product of both: 255 * 0.5 rounds to
  // 128, 128 * 0.5 gives 64, and 0 stays 0 while still taking the tint's colour.
  const TexturePtr tinted = shape.Tinted({0, 0.5f, 1, 0.5f});
  EXPECT_EQ(tinted->name(), "shadow");
  EXPECT_NE(tinted->id(), shape.id());
  EXPECT_EQ(tinted->GetPixel(0, 0), (Rgba8{0, 128, 255, 128}));
  EXPECT_EQ(tinted->GetPixel(1, 0), (Rgba8{0, 128, 255, 64}));
  EXPECT_EQ(tinted->GetPixel(2, 0), (Rgba8{0, 128, 255, 0}));
  EXPECT_EQ(shape.GetPixel(1, 0), (Rgba8{200, 0, 0, 128}));
}

// A 2 x 2 checker (red and alpha opposite) grown to 4 x 4: destination pixel centres
// fall at source positions 0 (held at the edge), 0.25, 0.75 and 1.
TEST(TextureTest, BilinearUpscaleSamplesPixelCentres) {
  // Red and alpha sum to 255, so one expected number fixes both. This holds only if channels are
  // blended separately, without weighting colour by alpha. At (0.25, 0.25) red is 255 * (0.75 *
  // 0.25 + 0.25 * 0.75) = 95.6, so 96.
  auto checker = [](std::uint8_t v) { return Rgba8{v, 7, 0, static_cast<std::uint8_t>(255 - v)}; };
  Texture source(2, 2, std::vector<Rgba8>{checker(0), checker(255), checker(255), checker(0)});
  source.SetName("checker");
  const int expected[4][4] = {
      {0, 64, 191, 255},
      {64, 96, 159, 191},
      {191, 159, 96, 64},
      {255, 191, 64, 0},
  };
  TexturePtr resized = source.ResizedBilinear(4, 4);
  ASSERT_EQ(resized->width(), 4);
  ASSERT_EQ(resized->height(), 4);
  EXPECT_EQ(resized->name(), "checker");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(resized->GetPixel(x, y), checker(static_cast<std::uint8_t>(expected[y][x])))
          << x << "," << y;
    }
  }
}

TEST(TextureTest, BilinearDownscaleAveragesNeighbours) {
  Texture source(
      4, 1,
      std::vector<Rgba8>{{0, 0, 0, 255}, {100, 0, 0, 255}, {200, 0, 0, 255}, {255, 0, 0, 255}});
  TexturePtr half = source.ResizedBilinear(2, 1);
  // Halving puts the first destination centre at source position 0.5, midway between 0 and 100;
  // the second falls at 2.5, between 200 and 255.
  EXPECT_EQ(half->GetPixel(0, 0), (Rgba8{50, 0, 0, 255}));
  EXPECT_EQ(half->GetPixel(1, 0), (Rgba8{228, 0, 0, 255}));  // 227.5 rounds up
}

// At equal sizes the pixel centres coincide, so nothing is blended. The first pixel has zero alpha
// and must still keep its green of 255.
TEST(TextureTest, BilinearToTheSameSizeKeepsPixels) {
  std::vector<Rgba8> pixels;
  for (int i = 0; i < 6; ++i) {
    pixels.push_back({static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(255 - i * 7),
                      static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 50)});
  }
  Texture source(3, 2, std::move(pixels));
  TexturePtr same = source.ResizedBilinear(3, 2);
  EXPECT_TRUE(std::equal(same->pixels().begin(), same->pixels().end(), source.pixels().begin(),
                         source.pixels().end()));
}

TEST(TextureTest, BilinearOfNothingGivesClearPixels) {
  Texture empty(0, 0);
  // There is no source pixel to sample, yet the result has the size asked for.
  TexturePtr grown = empty.ResizedBilinear(2, 3);
  ASSERT_EQ(grown->pixels().size(), 6u);
  for (Rgba8 pixel : grown->pixels()) EXPECT_EQ(pixel, kClear);

  test::CapturedLog errors;
  TexturePtr negative = Texture(2, 2).ResizedBilinear(-1, 4);
  EXPECT_EQ(negative->width(), 0);
  EXPECT_FALSE(errors.Errors().empty());
}

// Pixels that come from a picture made when first asked for, counting the asks.
class FakePending : public PendingPixels {
 public:
  explicit FakePending(TexturePtr made) : made_(std::move(made)) {}
  // Returns the same picture on each call, so only the counter reveals a repeated take.
  TexturePtr Take() override {
    ++takes;
    return made_;
  }
  void Hurry() override { ++hurries; }
  int takes = 0;
  int hurries = 0;

 private:
  TexturePtr made_;
};

TEST(TextureTest, PendingPixelsAreTakenOnceOnFirstNeed) {
  auto pending = std::make_shared<FakePending>(std::make_shared<Texture>(2, 2, kRed));
  Texture texture(2, 2, pending);
  EXPECT_TRUE(texture.pending());
  EXPECT_EQ(texture.width(), 2);
  // Asking ahead only hurries the source; the pixels are not taken until GetPixel reads them. The
  // size was given at construction, so width() needs no take either.
  texture.RequestPixels();
  EXPECT_EQ(pending->hurries, 1);
  EXPECT_EQ(pending->takes, 0);
  EXPECT_EQ(texture.GetPixel(1, 1), kRed);
  EXPECT_EQ(texture.pixels().size(), 4u);
  EXPECT_TRUE(texture.opaque());
  EXPECT_FALSE(texture.pending());
  EXPECT_EQ(pending->takes, 1);
}

TEST(TextureTest, PendingPixelsThatFailOrMismatchShowTransparent) {
  struct Case {
    const char* name;
    TexturePtr made;
    int errors;
  };
  // A null result adds no error of its own, while a 3 by 1 picture for a 2 by 2 texture logs one.
  // Its red pixels must not show, not even in part.
  const Case cases[] = {
      {"failed (the source logs)", nullptr, 0},
      {"other size", std::make_shared<Texture>(3, 1, kRed), 1},
  };
  for (const Case& c : cases) {
    test::CapturedLog log;
    Texture texture(2, 2, std::make_shared<FakePending>(c.made));
    ASSERT_EQ(texture.pixels().size(), 4u) << c.name;
    for (Rgba8 pixel : texture.pixels()) EXPECT_EQ(pixel, kClear) << c.name;
    EXPECT_FALSE(texture.opaque()) << c.name;
    EXPECT_EQ(log.Errors().size(), static_cast<std::size_t>(c.errors)) << c.name;
  }
}

TEST(TextureTest, OpaqueUntilItsPixelsAreWritten) {
  std::vector<Rgba8> pixels(4, kRed);
  EXPECT_TRUE(Texture(2, 2, pixels).opaque());
  EXPECT_FALSE(Texture(2, 2, pixels).plainWhite());
  // A single pixel just short of full alpha is enough to lose opacity.
  pixels[3].a = 254;
  EXPECT_FALSE(Texture(2, 2, pixels).opaque());

  constexpr Rgba8 kWhite{255, 255, 255, 255};
  Texture white(2, 2, kWhite);
  EXPECT_TRUE(white.plainWhite());
  EXPECT_TRUE(white.opaque());
  EXPECT_FALSE(Texture(2, 2, std::vector<Rgba8>{kWhite, kWhite, kWhite, {255, 255, 255, 254}}).plainWhite());
  EXPECT_FALSE(Texture(2, 2, std::vector<Rgba8>{kWhite, kWhite, kWhite, {255, 254, 255, 255}}).plainWhite());
  // Asking for write access already drops the flag, before anything is written, because later
  // writes go straight to the pixels.
  white.MutablePixels();
  EXPECT_FALSE(white.plainWhite());

  Texture painted(2, 2, kRed);
  const std::uint64_t before = painted.version();
  painted.MutablePixels()[0] = kRed;  // a write counts even when nothing changed
  // The pixels are all still solid red, so the flag is given up on write access and not worked out
  // again from the contents.
  EXPECT_FALSE(painted.opaque());
  EXPECT_GT(painted.version(), before);
}

}  // namespace
}  // namespace wd
