// Where the holes of the peg board lie, in the board's own frame (UI units, +y up).
//
// Each side has a track of 120 holes in streets of five: up its outer column (1 to 60), then
// down its inner column (61 to 120), ending beside the start at the game hole (121) between
// the two tracks. Two start holes per side hold the pegs before the first score.
// assets/art/make_art.py draws the board's holes from the same numbers.
#pragma once

#include <cstdint>

#include "rules/side.h"
#include "platform/vec.h"

namespace ft::peg_board {

inline constexpr std::int32_t HOLES_PER_TRACK = 120;
inline constexpr std::int32_t HOLES_PER_COLUMN = 60;
inline constexpr std::int32_t HOLES_PER_STREET = 5;
inline constexpr std::int32_t GAME_HOLE = 121;
inline constexpr float HOLE_PITCH = 7.8f;   // between holes of a street
inline constexpr float STREET_GAP = 4.6f;   // added between streets
inline constexpr float OUTER_COLUMN_X = 30;  // the person's to the left, the computer's to the right
inline constexpr float INNER_COLUMN_X = 11;
inline constexpr float START_HOLE_Y = -18;
inline constexpr float GAME_HOLE_Y = -34;

// The height of a column's hole, 0 the lowest to 59 the highest.
float rowY(std::int32_t row);
// The hole of a score: 0 a start hole (each of a side's two pegs has its own; `secondPeg` picks
// the inner one), 1 to 120 the track, 121 and more the game hole.
Vec3 holePosition(Side side, std::int32_t score, bool secondPeg = false);
// Half-way between the holes of 90 and 91 on the inner columns: the skunk line.
float skunkLineY();

}  // namespace ft::peg_board
