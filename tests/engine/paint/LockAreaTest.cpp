/*
 * Checks LockArea::Flood against a slow breadth-first search on generated pictures. Reference
 * builds the expected region as a bitmap; the first test then compares it with the area's two
 * views of itself, Contains per pixel and RowRuns per row, so these two must also agree with each
 * other. The second test covers seeds outside the picture and a pixel count that does not fit the
 * given size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <vector>

#include "engine/paint/LockArea.h"

namespace wd::test {
namespace {

// The region by a plain breadth-first search, the definition the fill must match.
std::vector<bool> Reference(const std::vector<Rgba8>& pixels, int w, int h, int sx, int sy) {
  const Rgba8 seed = pixels[sy * w + sx];
  auto similar = [&](Rgba8 p) {
    // Two fully transparent pixels match whatever their colour, so {0, 0, 0, 0} and {255, 255,
    // 255, 0} join although their colour channels differ by 255.
    if (seed.a == 0 && p.a == 0) return true;
    auto near = [](int a, int b) { return std::abs(a - b) <= LockArea::kTolerance; };
    return near(p.r, seed.r) && near(p.g, seed.g) && near(p.b, seed.b) && near(p.a, seed.a);
  };
  std::vector<bool> inside(pixels.size());
  std::queue<std::pair<int, int>> open;
  open.push({sx, sy});
  // Marking happens on pushing, not on popping, so a pixel reached from two sides is queued once.
  inside[sy * w + sx] = true;
  while (!open.empty()) {
    auto [x, y] = open.front();
    open.pop();
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (auto [nx, ny] : next) {
      // The bounds tests stand before the indexing, which would otherwise read outside the
      // vectors.
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || inside[ny * w + nx] || !similar(pixels[ny * w + nx])) continue;
      inside[ny * w + nx] = true;
      open.push({nx, ny});
    }
  }
  return inside;
}

TEST(LockAreaTest, TheFillMatchesASearchOfSimilarNeighboursOnMazyPictures) {
  // A few colours close to and far from each other, and transparent pixels of any
  // colour; sizes that are not multiples of four and that span several scan chunks.
  const Rgba8 palette[] = {{200, 200, 200, 255}, {230, 180, 210, 255}, {20, 20, 20, 255},
                           {0, 0, 0, 0},         {255, 255, 255, 0},   {200, 200, 200, 200}};
  std::uint32_t state = 7;
  auto next = [&state](int range) {
    // Unsigned arithmetic wraps, and the fixed start value gives the same pictures on each run.
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  const int sizes[][2] = {{7, 5}, {33, 9}, {300, 3}, {64, 64}, {1, 1}};
  for (auto [w, h] : sizes) {
    for (int round = 0; round < 6; ++round) {
      std::vector<Rgba8> pixels(static_cast<std::size_t>(w) * h);
      for (Rgba8& p : pixels) p = palette[next(round % 2 ? 6 : 3)];
      const int sx = next(w), sy = next(h);
      const LockArea area = LockArea::Flood(pixels, w, h, sx, sy);
      const std::vector<bool> expected = Reference(pixels, w, h, sx, sy);
      for (int y = 0; y < h; ++y) {
        // Runs are half-open: one from 2 to 5 counts 5 - 2 = 3 cells.
        int runsCells = 0;
        for (const LockArea::Run& run : area.RowRuns(y)) runsCells += run.end - run.begin;
        int inside = 0;
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(area.Contains(x, y), expected[y * w + x])
              << w << "x" << h << " round " << round << " at " << x << "," << y;
          inside += expected[y * w + x];
        }
        ASSERT_EQ(runsCells, inside) << "row " << y;
        for (const LockArea::Run& run : area.RowRuns(y))
          for (int x = run.begin; x < run.end; ++x) ASSERT_TRUE(area.Contains(x, y));
      }
    }
  }
}

TEST(LockAreaTest, ASeedOutsideOrAMismatchedPictureGivesNoArea) {
  const std::vector<Rgba8> pixels(12, Rgba8{1, 2, 3, 255});
  EXPECT_TRUE(LockArea::Flood(pixels, 4, 3, 4, 0).empty());
  EXPECT_TRUE(LockArea::Flood(pixels, 4, 3, 0, -1).empty());
  // 5 x 3 needs 15 pixels and only 12 are given.
  EXPECT_TRUE(LockArea::Flood(pixels, 5, 3, 0, 0).empty());
  EXPECT_FALSE(LockArea::Flood(pixels, 4, 3, 3, 2).empty());
}

}  // namespace
}  // namespace wd::test
