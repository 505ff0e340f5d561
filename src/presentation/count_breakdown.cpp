// The rows of the explained count.
#include "presentation/count_breakdown.h"

#include "rules/show_scoring.h"

namespace ft {

namespace {

const char* cardsInWords(std::size_t n) {
  switch (n) {
    case 3: return "three";
    case 4: return "four";
    case 5: return "five";
    default: return "";
  }
}

// What is said before the running total.
std::string saying(const Award& award) {
  const std::size_t n = award.mCards.size();
  if (award.mReason == SHOW_FIFTEEN_REASON) return "fifteen ";
  if (award.mReason == SHOW_NOBS_REASON) return "nobs ";
  if (award.mReason == SHOW_PAIR_REASON) return "a pair is ";
  if (award.mReason == SHOW_FLUSH_REASON) return "a flush is ";
  if (award.mReason == SHOW_RUN_REASON) return std::string("a run of ") + cardsInWords(n) + " is ";
  if (award.mReason == showSetReason(n)) return std::string(cardsInWords(n)) + " of a kind is ";
  return award.mReason + " is ";
}

}  // namespace

std::vector<CountRow> sayCount(const std::vector<Award>& awards) {
  std::vector<CountRow> rows;
  std::int32_t total = 0;
  for (const Award& award : awards) {
    total += award.mPoints;
    CountRow row;
    for (const Card* card : award.mCards)
      if (card) row.mCards.push_back(*card);
    row.mPoints = award.mPoints;
    row.mTotal = total;
    row.mSaid = saying(award) + std::to_string(total);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string cardFaceText(const Card& card) {
  static const char* const RANKS[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const SIGNS[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
  const std::int32_t face = card.mFaceValue;
  const auto suit = static_cast<std::int32_t>(card.mSymbol);
  std::string text = face >= 1 && face <= 13 ? RANKS[face] : RANKS[0];
  text += suit >= 0 && suit < 4 ? SIGNS[suit] : "?";
  return text;
}

bool isRedCard(const Card& card) { return isRedSuit(card.mSymbol); }

}  // namespace ft
