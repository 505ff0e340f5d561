// Card records written in the short notation ("5H 10S"), for the benchmarks.
#pragma once

#include <initializer_list>
#include <vector>

#include "cards/card_notation.h"

namespace ft {

inline std::vector<Card> recordsOf(std::initializer_list<const char*> notations) {
  std::vector<Card> records;
  for (const char* notation : notations) records.push_back(*parseCardNotation(notation));
  return records;
}

}  // namespace ft
