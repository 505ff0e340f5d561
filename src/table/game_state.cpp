// Names of the phases of a hand.
#include "table/game_state.h"

#include <array>

namespace ft {

namespace {
// Turns a phase into its name and back through one table, whose order must match the enumerators'
// values: CRIBMODE is 1 and reads NAMES[1].
constexpr std::array<std::string_view, 4> NAMES = {"PICKMODE", "CRIBMODE", "PEGMODE", "SHOWMODE"};
}

// A negative value casts to a huge index, so it too gives UNKNOWN.
std::string_view gameStateName(GameState state) {
  const auto i = static_cast<std::size_t>(state);
  return i < NAMES.size() ? NAMES[i] : std::string_view("UNKNOWN");
}

std::optional<GameState> parseGameState(std::string_view name) {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<GameState>(i);
  return std::nullopt;
}

}  // namespace ft
