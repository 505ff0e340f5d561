// Where the table puts its cards, named once for the live table and for a resumed one.
#pragma once

#include <cstdint>

namespace ft::table_places {

// The crib: its cards' depth, and the slots of the person's two.
inline constexpr int CRIB_DEPTH = 100;
inline constexpr float CRIB_SLOT_X = 260;
inline constexpr float CRIB_SLOT_SPACING = 100;
// The pile: its first card's depth; finished counts lie left of the crib's place aside.
inline constexpr int PILE_DEPTH = 150;
inline constexpr float CLEARED_LEFT_OF_EXIT = 300;
// The starter beside the deck.
inline constexpr int STARTER_DEPTH = 150;
inline constexpr float STARTER_SCALE = 0.3f;
inline constexpr float STARTER_OFFSET = 75;
// What each side's Go adds to the view's Go count.
inline constexpr std::int32_t GO_SAID = 2;

}  // namespace ft::table_places
