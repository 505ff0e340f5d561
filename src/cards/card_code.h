// Card codes, the deck's text form of a card ("10,h, 0"), and the record each code stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cards/card.h"

namespace ft {

// Face field, ",", suit field, ", ", deck number.
std::string makeCardCode(std::string_view face, std::string_view suit, std::int32_t deck);

// The record of a code, as the deck reads it: the suit is the first of the letters s, h, d, c
// found anywhere in the code (none of them gives the suit None), the deck number is the third
// field (0 when it is not a number), and the face field is "2".."10", "j", "q", "k", "a" or
// "0" (joker). None when the face field is anything else.
std::optional<Card> cardFromCode(std::string_view code);

// The code of a dealt card's record (suit, face, deck number): cardFromCode reads it back.
std::string cardCodeOf(const Card& card);

}  // namespace ft
