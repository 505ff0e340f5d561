// Suit and face enumerations shared by every card rule.
#pragma once

#include <cstdint>

namespace ft {

struct Constants {
  // The numeric order breaks the tie of the cut: Club lowest, Spade highest.
  enum class CardSymbols : std::int32_t { Club = 0, Diamond = 1, Heart = 2, Spade = 3, None = 4 };

  enum class FaceCards : std::int32_t {
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Jack = 11,
    Queen = 12,
    King = 13,
    Ace = 14,  // the ace's numbers are all 1 even though its face is 14
    None = 15  // joker
  };
};

using CardSymbols = Constants::CardSymbols;
using FaceCards = Constants::FaceCards;

}  // namespace ft
