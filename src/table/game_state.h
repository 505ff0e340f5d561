// The phase of a hand at the table, with its names for traces and the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ft {

enum class GameState : std::int32_t { PICKMODE = 0, CRIBMODE = 1, PEGMODE = 2, SHOWMODE = 3 };

std::string_view gameStateName(GameState state);
// The exact name, as gameStateName writes it; none for anything else.
std::optional<GameState> parseGameState(std::string_view name);

}  // namespace ft
