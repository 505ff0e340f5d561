// Random integers by rejection sampling over the 32-bit Mersenne Twister.
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace ft {

namespace {
const Random* gShared = nullptr;
std::uint64_t gSharedSeed = 0;
std::uint64_t gSharedSeedings = 0;
// 625 numbers of at most ten digits and their spaces.
constexpr std::size_t MAX_STATE_CHARS = 8000;

// What std::seed_seq over the seed's two 32-bit halves generates, word for word, with each
// index stepped on instead of taken modulo the length: every generator made is seeded so.
class TwoWordSeeds {
 public:
  using result_type = std::uint32_t;
  explicit TwoWordSeeds(std::uint64_t seed)
      : mWords{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)} {}

  template <class It>
  void generate(It begin, It end) const {
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if (n == 0) return;
    constexpr std::size_t S = 2;
    for (It it = begin; it != end; ++it) *it = 0x8b8b8b8bu;
    const std::size_t t = n >= 623 ? 11 : n >= 68 ? 7 : n >= 39 ? 5 : n >= 7 ? 3 : (n - 1) / 2;
    const std::size_t p = (n - t) / 2;
    const std::size_t q = p + t;
    const std::size_t m = std::max(S + 1, n);
    const auto mix = [](std::uint32_t x) { return x ^ (x >> 27); };
    const auto next = [n](std::size_t& i) { i = i + 1 == n ? 0 : i + 1; };
    std::size_t k = 0, kp = p % n, kq = q % n, before = n - 1;
    for (std::size_t step = 0; step < m; ++step) {
      const std::uint32_t r1 = 1664525u * mix(static_cast<std::uint32_t>(begin[k] ^ begin[kp] ^ begin[before]));
      std::uint32_t r2 = r1 + static_cast<std::uint32_t>(k);
      if (step == 0) r2 = r1 + static_cast<std::uint32_t>(S);
      else if (step <= S) r2 += mWords[step - 1];
      begin[kp] = static_cast<std::uint32_t>(begin[kp] + r1);
      begin[kq] = static_cast<std::uint32_t>(begin[kq] + r2);
      begin[k] = r2;
      before = k;
      next(k);
      next(kp);
      next(kq);
    }
    for (std::size_t step = 0; step < n; ++step) {
      const std::uint32_t r3 =
          1566083941u * mix(static_cast<std::uint32_t>(begin[k] + begin[kp] + begin[before]));
      const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(k);
      begin[kp] = static_cast<std::uint32_t>(begin[kp] ^ r3);
      begin[kq] = static_cast<std::uint32_t>(begin[kq] ^ r4);
      begin[k] = r4;
      before = k;
      next(k);
      next(kp);
      next(kq);
    }
  }

 private:
  std::uint32_t mWords[2];
};

}  // namespace

void Random::reseed(std::uint64_t seed) {
  TwoWordSeeds seeds(seed);
  mEngine.seed(seeds);
  if (this == gShared) {
    gSharedSeed = seed;
    ++gSharedSeedings;
  }
}

int Random::below(int n) {
  if (n <= 1) return 0;
  const std::uint64_t range = std::uint64_t{1} << 32;
  const auto un = static_cast<std::uint64_t>(n);
  // Draws in the last, partial run of n values would favour the small results: a draw is in
  // it when its run, begun at x - x % n, would end past 2^32. One division a draw.
  for (;;) {
    const std::uint64_t x = mEngine();
    const std::uint64_t r = x % un;
    if (x - r + un <= range) return static_cast<int>(r);
  }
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
