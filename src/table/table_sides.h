// The match's sides as the table's players (YOU 1, AI 0, NONE -1) and back.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/side.h"
#include "table/game_play_script.h"

namespace ft {

inline std::int32_t playerOf(Side side) { return side == Side::You ? GamePlayScript::YOU : GamePlayScript::AI; }
inline std::int32_t playerOf(const std::optional<Side>& side) { return side ? playerOf(*side) : GamePlayScript::NONE; }

}  // namespace ft
