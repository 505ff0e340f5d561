// The table's trace lines: sides and cards as the trace writes them.
#pragma once

#include <cstdint>
#include <string>

namespace ft {

struct Card;

// "YOU", "AI" or "NONE".
std::string sideName(std::int32_t player);
// The hand counter's notation ("10H"), "?" without a record.
std::string cardText(const Card* card);

}  // namespace ft
