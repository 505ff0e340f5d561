// The peg board's holes.
#include "presentation/peg_board_geometry.h"

namespace ft::peg_board {

// Whole streets below the row each add a gap: row 7 lies at 7 * 7.8 + 1 * 4.6 = 59.2.
float rowY(std::int32_t row) {
  return static_cast<float>(row) * HOLE_PITCH + static_cast<float>(row / HOLES_PER_STREET) * STREET_GAP;
}

Vec3 holePosition(Side side, std::int32_t score, bool secondPeg) {
  const float sign = side == Side::You ? -1.0f : 1.0f;
  if (score >= GAME_HOLE) return {0, GAME_HOLE_Y, 0};
  if (score <= 0) return {sign * (secondPeg ? INNER_COLUMN_X : OUTER_COLUMN_X), START_HOLE_Y, 0};
  if (score <= HOLES_PER_COLUMN) return {sign * OUTER_COLUMN_X, rowY(score - 1), 0};
  // The inner column counts downwards: 61 gives row 59, level with 60 on the outer column, and 120
  // gives row 0.
  return {sign * INNER_COLUMN_X, rowY(HOLES_PER_TRACK - score), 0};
}

float skunkLineY() {
  constexpr std::int32_t SKUNK_HOLE = 91;
  return (rowY(HOLES_PER_TRACK - SKUNK_HOLE) + rowY(HOLES_PER_TRACK - SKUNK_HOLE + 1)) / 2;
}

}  // namespace ft::peg_board
