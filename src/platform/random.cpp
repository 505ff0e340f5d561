// Random integers by rejection sampling over the 32-bit Mersenne Twister.
#include "platform/random.h"

#include <chrono>
#include <sstream>

namespace ft {

namespace {
const Random* gShared = nullptr;
std::uint64_t gSharedSeed = 0;
std::uint64_t gSharedSeedings = 0;
// 625 numbers of at most ten digits and their spaces.
constexpr std::size_t MAX_STATE_CHARS = 8000;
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

std::string Random::state() const {
  std::ostringstream out;
  out << mEngine;
  return out.str();
}

bool Random::setState(std::string_view text) {
  // Only numbers and spaces: the engine's own reader would take a sign or stop early.
  if (text.empty() || text.size() > MAX_STATE_CHARS || text.find_first_not_of("0123456789 ") != std::string_view::npos)
    return false;
  std::istringstream in{std::string(text)};
  std::mt19937 engine;
  in >> engine;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  mEngine = engine;
  return true;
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
