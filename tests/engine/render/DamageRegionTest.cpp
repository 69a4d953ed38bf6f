// Damage of any shape ends as at most kMaxRects rectangles that do not overlap,
// each rectangle added lying whole inside one of them (so a changed command is
// drawn unclipped by the damage), and nearby rectangles merged.
#include "engine/render/DamageRegion.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace wd {
namespace {

bool Inside(IntRect inner, IntRect outer) { return Intersect(inner, outer) == inner; }

TEST(DamageRegion, RectanglesEndDisjointFewAndHoldingEachAdded) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> position(0, 700), size(1, 120);
  for (int round = 0; round < 50; ++round) {
    DamageRegion damage;
    std::vector<IntRect> added;
    for (int i = 0; i < 40; ++i) {
      added.push_back({position(random), position(random), size(random), size(random)});
      damage.Add(added.back());
    }
    const auto& rects = damage.rects();
    EXPECT_LE(rects.size(), DamageRegion::kMaxRects);
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_TRUE(Intersect(rects[i], rects[j]).Empty());
    for (IntRect rect : added) {
      int holders = 0;
      for (IntRect r : rects) holders += Inside(rect, r);
      EXPECT_EQ(holders, 1);
    }
  }
}

TEST(DamageRegion, NearbyRectanglesMergeAndFarOnesStayApart) {
  DamageRegion damage;
  damage.Add({0, 0, 30, 30});
  damage.Add({32, 0, 30, 30});  // two pixels apart: one rectangle
  damage.Add({400, 400, 30, 30});
  damage.Add({});               // nothing
  ASSERT_EQ(damage.rects().size(), 2u);
  EXPECT_EQ(damage.rects()[0], (IntRect{0, 0, 62, 30}));
  EXPECT_EQ(damage.area(), 62 * 30 + 30 * 30);
}

}  // namespace
}  // namespace wd
