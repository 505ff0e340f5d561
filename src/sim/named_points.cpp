// Card names for tests that tap by what is on the card.
#include "sim/named_points.h"

#include <string_view>

#include "cards/card_notation.h"
#include "presentation/card_object.h"
#include "sim/auto_player.h"
#include "table/game_play_script.h"

namespace ft {

std::optional<Vec2> findNamedPoint(App& app, const std::string& name) {
  constexpr std::string_view CARD_PREFIX = "card:";
  if (name.rfind(CARD_PREFIX, 0) != 0) return std::nullopt;
  const std::string code = name.substr(CARD_PREFIX.size());
  const GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return std::nullopt;
  for (SceneObject* card : table->mPlayerCards) {
    const Card* record = cardRecord(card);
    if (!record || cardNotation(*record) != code) continue;
    // Seed and policy do not matter: only its look at what covers the card is used.
    const AutoPlayer looker(app, 0);
    return looker.visiblePoint(*card);
  }
  return std::nullopt;
}

}  // namespace ft
