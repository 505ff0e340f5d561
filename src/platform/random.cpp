// Random integers by rejection sampling over the 32-bit Mersenne Twister.
#include "platform/random.h"

#include <chrono>

namespace ft {

namespace {
const Random* gShared = nullptr;
std::uint64_t gSharedSeed = 0;
std::uint64_t gSharedSeedings = 0;
}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  mEngine.seed(seq);
  if (this == gShared) {
    gSharedSeed = seed;
    ++gSharedSeedings;
  }
}

int Random::below(int n) {
  if (n <= 1) return 0;
  const std::uint64_t range = std::uint64_t{1} << 32;
  const auto un = static_cast<std::uint64_t>(n);
  // Draws at or above the last whole multiple of n would favour the small results.
  const std::uint64_t limit = range - range % un;
  std::uint64_t x;
  do {
    x = mEngine();
  } while (x >= limit);
  return static_cast<int>(x % un);
}

std::uint64_t clockSeed() {
  auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 17);
}

Random Random::fromClock() { return Random(clockSeed()); }

Random& sharedRandom() {
  static Random& instance = []() -> Random& {
    static Random made;
    gShared = &made;
    made.reseed(clockSeed());
    return made;
  }();
  return instance;
}

std::uint64_t sharedRandomSeed() {
  sharedRandom();
  return gSharedSeed;
}

std::uint64_t sharedRandomSeedings() {
  sharedRandom();
  return gSharedSeedings;
}

}  // namespace ft
