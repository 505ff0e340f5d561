// Every card of one pack once, and whether a card is among others, for rules that look over the
// cards not yet seen.
#pragma once

#include <span>

#include "cards/card.h"

namespace ft {

inline constexpr std::size_t CARDS_IN_PACK = 52;

// Clubs, diamonds, hearts, spades; ace to king in each.
std::span<const Card> everyCard();

// By the rules' test of one card (`Card::compare`), wherever the records lie.
bool isAmong(const Card& card, std::span<const Card> cards);

}  // namespace ft
