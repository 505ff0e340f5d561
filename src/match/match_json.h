// The saved match: a match state as JSON text and back, and the test of a state that no match
// can reach. Pure: the file it is kept in is the saving side's business (save/match_store.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/match_state.h"

namespace ft {

// Raised whenever the text's meaning changes; a file of another version is refused.
inline constexpr int MATCH_FORMAT_VERSION = 1;
// A saved match takes a few kilobytes; anything far larger is not one.
inline constexpr std::size_t MATCH_TEXT_LIMIT = 256 * 1024;
// No score gets past this in a real match (121 and the largest hand).
inline constexpr std::int32_t MATCH_SCORE_LIMIT = 150;

std::string matchToJson(const MatchState& state);

struct MatchReading {
  std::optional<MatchState> mState;
  std::string mError;  // why the text was refused, for one log line
};

// The state the text holds, or why it holds none: not JSON, another version, a field missing
// or of the wrong kind, or a state no match reaches (matchImpossibility).
MatchReading matchFromJson(std::string_view text);

// Why no match could be in this state between two moves (a card twice or missing from the 52,
// a score below 0 or past 150, a hand of more than six, a phase that does not fit the cards),
// or none.
std::optional<std::string> matchImpossibility(const MatchState& state);

}  // namespace ft
