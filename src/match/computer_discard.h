// The computer's two cards for the crib, as a pure rule over its dealt hand.
#pragma once

#include "cards/card_list.h"

namespace ft {

// The two cards of lowest rank (the ace lowest, the king highest), whoever owns the crib and
// whatever they would score; of equal ranks the one earlier in the hand goes first. The
// hand is taken in its table order; fewer than two cards give what there is.
CardList computerDiscard(const CardList& hand);

}  // namespace ft
