// Card records written in the short notation ("5H 10S JC"), for tests.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"
#include "cards/card_notation.h"

namespace ft::test {

inline Card card(std::string_view notation) {
  const auto parsed = parseCardNotation(notation);
  EXPECT_TRUE(parsed.has_value()) << "bad card literal " << notation;
  return parsed.value_or(Card{});
}

// Owns the records; list() refers to them in the written order.
class Cards {
 public:
  explicit Cards(std::string_view notations) {
    std::istringstream words{std::string(notations)};
    for (std::string word; words >> word;) mRecords.push_back(card(word));
  }
  CardList list() const {
    CardList refs;
    for (const Card& record : mRecords) refs.push_back(&record);
    return refs;
  }
  std::span<const Card> records() const { return mRecords; }
  const Card& operator[](std::size_t i) const { return mRecords[i]; }
  std::size_t size() const { return mRecords.size(); }

 private:
  std::vector<Card> mRecords;  // never grows after construction, so references stay valid
};

// "5H 10S" for a list, for readable expectations.
inline std::string notationOf(const CardList& cards) {
  std::string text;
  for (const Card* c : cards) {
    if (!text.empty()) text += ' ';
    text += cardNotation(*c);
  }
  return text;
}

}  // namespace ft::test
