// A pack of card records in a seeded order, and the test of one card across lists.
#pragma once

#include <vector>

#include "cards/card.h"
#include "platform/random.h"

namespace ft {


// A complete pack in the order the table's deck shuffles it with the same generator: built
// club, spade, heart, diamond, two to ace, then each card drawn uniformly from what is left.
std::vector<Card> shuffledPack(Random& random);

// The same card: suit, face and deck number (the table's lookups match cards so).
bool sameCard(const Card& a, const Card& b);

}  // namespace ft
