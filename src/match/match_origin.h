// Where a match's deal came from, kept with the match so a resumed match still names it.
#pragma once

#include <cstdint>

namespace ft {

// The shared generator's seed and the match's place among the matches dealt from it (1 for
// the first). `fifteen-two --seed S sim --matches N` deals the same N-th match when the
// matches before it were played the same way; the first match of a seed always replays.
struct MatchOrigin {
  std::uint64_t mSeed = 0;
  std::int32_t mOrdinal = 1;
  friend bool operator==(const MatchOrigin&, const MatchOrigin&) = default;
};

}  // namespace ft
