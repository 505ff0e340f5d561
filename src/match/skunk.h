// A match lost short of the skunk line is a skunk; short of the double skunk line, a double.
#pragma once

#include <cstdint>
#include <string>

#include "match/match_state.h"

namespace ft {

inline constexpr std::int32_t DOUBLE_SKUNK_SCORE = 61;

// "Double skunk!", "Skunk!" or nothing, by the loser's score.
inline std::string skunkText(std::int32_t loserScore) {
  if (loserScore < DOUBLE_SKUNK_SCORE) return "Double skunk!";
  if (loserScore < SKUNK_LINE) return "Skunk!";
  return "";
}

}  // namespace ft
