// The two sides at the table.
#pragma once

namespace ft {

enum class Side { You, Computer };

constexpr Side otherSide(Side side) { return side == Side::You ? Side::Computer : Side::You; }
// As the trace writes it.
constexpr const char* sideName(Side side) { return side == Side::You ? "YOU" : "AI"; }

}  // namespace ft
