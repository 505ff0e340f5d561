// One score of the play or the show: its reason text, its points and the cards that made it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_list.h"

namespace ft {

// The counts of the play that score, and the sum the show's fifteens look for.
inline constexpr std::int32_t FIFTEEN = 15;
inline constexpr std::int32_t THIRTYONE = 31;

struct Award {
  std::string mReason;
  std::int32_t mPoints = 0;
  CardList mCards;
};

inline std::int32_t totalPoints(const std::vector<Award>& awards) {
  std::int32_t total = 0;
  for (const Award& award : awards) total += award.mPoints;
  return total;
}

}  // namespace ft
