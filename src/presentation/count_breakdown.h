// The show's count as players say it: one row per scoring combination, in the order of the
// count, each with its cards, its points and the running total ("fifteen 2, a pair is 4").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card.h"
#include "rules/award.h"

namespace ft {

struct CountRow {
  std::vector<Card> mCards;
  std::int32_t mPoints = 0;
  std::int32_t mTotal = 0;  // the count so far, this row included
  std::string mSaid;        // "fifteen 2", "a run of three is 9", "nobs 10"
};

// The awards as countShow gives them (the table scores them in this order).
std::vector<CountRow> sayCount(const std::vector<Award>& awards);

// A card as printed on its face: rank then suit sign, "10♥", "J♣", "A♠".
std::string cardFaceText(const Card& card);
// Cards of the hearts and diamonds are printed red.
bool isRedCard(const Card& card);

}  // namespace ft
