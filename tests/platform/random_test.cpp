// Random integers: range, no bias, and the same numbers for the same seed.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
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

// The generator seeds its engine without std::seed_seq, to the very state std::seed_seq over
// the seed's two halves gives: the numbers of every seed ever recorded stay the same.
TEST(Random, SeedingGivesTheEngineStateOfTheStandardSeedSequence) {
  const auto standard = [](std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    std::mt19937 engine(seq);
    std::ostringstream out;
    out << engine;
    return out.str();
  };
  std::vector<std::uint64_t> seeds = {0, 1, 2, 1u << 31, 0xffffffffu, 0x100000000u, 0x8b8b8b8bu,
                                      0x8b8b8b8b8b8b8b8bu, ~std::uint64_t{0}};
  std::mt19937_64 spread(2024);
  for (int i = 0; i < 500; ++i) seeds.push_back(spread());
  for (std::uint64_t i = 0; i < 100; ++i) seeds.push_back(i << 32 | (i * 7919));
  for (const std::uint64_t seed : seeds) {
    Random r(seed);
    ASSERT_EQ(r.state(), standard(seed)) << "seed " << seed;
    r.reseed(seed ^ 0x5555);
    ASSERT_EQ(r.state(), standard(seed ^ 0x5555)) << "reseeded " << seed;
  }
}

// The draws are the plain rejection method's: below the last whole multiple of n, modulo n.
// Sizes that divide 2^32 reject nothing; the largest ones reject nearly half of all draws.
TEST(Random, DrawsAreThoseOfRejectionBelowTheLastWholeMultiple) {
  const auto plain = [](std::mt19937& engine, int n) {
    const std::uint64_t range = std::uint64_t{1} << 32;
    const auto un = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = range - range % un;
    std::uint64_t x;
    do {
      x = engine();
    } while (x >= limit);
    return static_cast<int>(x % un);
  };
  const int sizes[] = {2, 3, 5, 7, 52, 100, 1000, 65536, 65537, 1 << 30, (1 << 30) + 1, 1610612743, 0x7fffffff};
  for (const int n : sizes) {
    for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{77}, std::uint64_t{0xdeadbeefcafe}}) {
      Random r(seed);
      std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
      std::mt19937 engine(seq);
      for (int i = 0; i < 2000; ++i) ASSERT_EQ(r.below(n), plain(engine, n)) << "n " << n << ", seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
}  // namespace ft
