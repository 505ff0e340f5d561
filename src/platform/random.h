// Uniform random integers: a shared seedable generator and clock-seeded ones on demand.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace ft {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { reseed(seed); }
  static Random fromClock();

  void reseed(std::uint64_t seed);
  // Uniform in [0, n) with no modulo bias; 0 when n <= 0. The same seed gives the same
  // numbers on every platform (the standard's distributions differ between libraries).
  int below(int n);

  // The generator's whole state as text, and back: a generator set from another's text draws
  // what that one would. False (and no change) for text that is not such a state.
  std::string state() const;
  bool setState(std::string_view text);

  // Two generators are equal when they will draw the same numbers from here on.
  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::mt19937 mEngine;
};

// The process's shared generator: seeded from the clock at start-up, or by --seed.
Random& sharedRandom();
std::uint64_t clockSeed();
// The seed the shared generator was last given (the clock's at start-up, or --seed), and how
// many times it has been seeded: what a match drawn from it can be replayed from.
std::uint64_t sharedRandomSeed();
std::uint64_t sharedRandomSeedings();

}  // namespace ft
