#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/RandomStream.h"

namespace wd::test {
namespace {

// What a fixed seed draws, written out: the same with every standard library and
// in the browser's build (where this test runs too), so a seeded run repeats there.
struct SeededDraws {
  std::uint64_t seed;
  std::vector<int> digits;  // six Range(0, 10)
  int wide;                 // Range(INT_MIN, INT_MAX)
  int small;                // Range(-30, 31)
  std::vector<float> unit;  // four Range(0.f, 1.f)
  float span;               // Range(-2.5f, 7.f)
};

const SeededDraws kDraws[] = {
    {1, {8, 2, 0, 6, 4, 9}, -1981872150, 19, {0.569847167f, 0.635231256f, 0.0894531682f, 0.556178927f}, 5.00169373f},
    {7, {5, 0, 8, 6, 1, 8}, -500245664, -19, {0.257158071f, 0.7179057f, 0.755745053f, 0.596188784f}, 1.27573204f},
    {20270102, {4, 0, 3, 5, 4, 1}, 196252967, 6, {0.530658901f, 0.1050613f, 0.947708964f, 0.629693568f}, 0.0869357586f},
};

TEST(RandomStreamTest, ASeedDrawsTheSameNumbersOnEveryStandardLibrary) {
  for (const SeededDraws& want : kDraws) {
    SCOPED_TRACE("seed " + std::to_string(want.seed));
    RandomStream stream;
    stream.Seed(want.seed);
    for (int digit : want.digits) EXPECT_EQ(stream.Range(0, 10), digit);
    EXPECT_EQ(stream.Range(INT_MIN, INT_MAX), want.wide);
    EXPECT_EQ(stream.Range(-30, 31), want.small);
    for (float unit : want.unit) EXPECT_EQ(stream.Range(0.0f, 1.0f), unit);
    EXPECT_EQ(stream.Range(-2.5f, 7.0f), want.span);
  }
}

TEST(RandomStreamTest, RangesKeepTheirBoundsAndAnEmptyRangeGivesItsMinimum) {
  RandomStream stream;
  stream.Seed(3);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 5000; ++i) {
    const int drawn = stream.Range(10, 15);
    ASSERT_GE(drawn, 10);
    ASSERT_LT(drawn, 15);
    ++seen[drawn - 10];
    const float f = stream.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  EXPECT_EQ(stream.Range(4, 4), 4);
  EXPECT_EQ(stream.Range(4, 2), 4);
  EXPECT_EQ(stream.Range(2.5f, 2.5f), 2.5f);
  EXPECT_EQ(stream.Range(2.5f, 1.0f), 2.5f);
}

}  // namespace
}  // namespace wd::test
