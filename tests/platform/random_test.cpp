// Random integers: range, no bias, and the same numbers for the same seed.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ft {
namespace {

TEST(Random, TheSameSeedGivesTheSameNumbers) {
  Random a(42), b(42), c(43);
  std::vector<int> va, vb, vc;
  for (int i = 0; i < 50; ++i) {
    va.push_back(a.below(52));
    vb.push_back(b.below(52));
    vc.push_back(c.below(52));
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
}

TEST(Random, EveryValueOfTheRangeComesEquallyOften) {
  // 3 does not divide 2^32: a plain modulo would favour 0. Counts must stay within
  // a few standard deviations (about 0.4% here) of a third.
  for (int n : {1, 2, 3, 7, 52}) {
    Random r(7);
    const int draws = 60000;
    std::vector<int> counts(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < draws; ++i) {
      int v = r.below(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      ++counts[static_cast<std::size_t>(v)];
    }
    double expected = static_cast<double>(draws) / n;
    for (int c : counts) EXPECT_NEAR(c, expected, 5 * std::sqrt(expected)) << "n = " << n;
  }
}

TEST(Random, AnEmptyRangeGivesZero) {
  Random r(1);
  EXPECT_EQ(r.below(0), 0);
  EXPECT_EQ(r.below(-5), 0);
}

TEST(Random, TheSharedGeneratorCanBeReseeded) {
  sharedRandom().reseed(99);
  int first = sharedRandom().below(1000);
  sharedRandom().reseed(99);
  EXPECT_EQ(sharedRandom().below(1000), first);
}

}  // namespace
}  // namespace ft
