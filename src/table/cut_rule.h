// Who wins the cut for the first crib: the lower card, the suit order breaking a tie.
#pragma once

#include <cstdint>

#include "cards/card.h"

namespace ft {

// GamePlayScript::YOU when the player's card is lower, else GamePlayScript::AI.
std::int32_t cutWinner(const Card& playerPick, const Card& aiPick);

}  // namespace ft
