// Who wins the cut for the first crib: the lower card, the suit order breaking a tie.
#pragma once

#include "cards/card.h"
#include "rules/side.h"

namespace ft {

// Faces compare ace lowest to king highest; of equal faces the lower suit (club, diamond,
// heart, spade) wins, and equal suits too go to the computer.
Side winnerOfCut(const Card& yourPick, const Card& computersPick);

}  // namespace ft
