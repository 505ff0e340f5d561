// The short notation players type for a card: rank then suit, like 5H, 10S, TD or jc.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/card.h"

namespace ft {

// Case-insensitive; rank A 2..10 J Q K (T also for ten), suit C D H S or its sign in UTF-8
// (black or white, with or without a variation selector: 5♥ J♣ 10♤). None for anything else.
std::optional<Card> parseCardNotation(std::string_view text);

// Upper case, the ten as 10: "10S", "AC", "JD".
std::string cardNotation(const Card& card);

}  // namespace ft
