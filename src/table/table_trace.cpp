// Sides and cards in the table's trace lines.
#include "table/table_trace.h"

#include "cards/card_notation.h"
#include "table/game_play_script.h"

namespace ft {

std::string sideName(std::int32_t player) {
  if (player == GamePlayScript::YOU) return "YOU";
  if (player == GamePlayScript::AI) return "AI";
  return "NONE";
}

std::string cardText(const Card* card) { return card ? cardNotation(*card) : std::string("?"); }

}  // namespace ft
