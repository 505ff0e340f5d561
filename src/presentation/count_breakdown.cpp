// The rows of the explained count.
#include "presentation/count_breakdown.h"

#include <array>

#include "rules/show_scoring.h"

namespace ft {

namespace {

// Covers three to five cards only. Any other size gives an empty string, which saying would join
// into its phrase unnoticed.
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
  // The reason for a set depends on its size, so it is compared with the one showSetReason builds
  // for this very number of cards. Whatever matches nothing is said with its own reason text.
  if (award.mReason == showSetReason(n)) return std::string(cardsInWords(n)) + " of a kind is ";
  return award.mReason + " is ";
}

}  // namespace

// The order of the awards decides the totals: a fifteen for 2, another for 2 and a run of three
// cards for 3 are said as "fifteen 2", "fifteen 4", "a run of three is 7".
std::vector<CountRow> sayCount(const std::vector<Award>& awards) {
  std::vector<CountRow> rows;
  std::int32_t total = 0;
  for (const Award& award : awards) {
    total += award.mPoints;
    CountRow row;
    // Null cards are left out of the row, though saying still counts them in the size it words.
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
  static constexpr std::size_t RANK_TEXTS = 14, SIGN_TEXTS = 5;
  // Every face written once: the count's dialog prints a few dozen of them each hand.
  static const std::array<std::string, RANK_TEXTS * SIGN_TEXTS> FACES = [] {
    const char* const ranks[RANK_TEXTS] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Indexed by the number behind mSymbol, so this order must stay in step with that enum; the
    // last entry stands for a suit outside 0 to 3.
    const char* const signs[SIGN_TEXTS] = {"\u2663", "\u2666", "\u2665", "\u2660", "?"};
    std::array<std::string, RANK_TEXTS * SIGN_TEXTS> faces;
    for (std::size_t r = 0; r < RANK_TEXTS; ++r)
      for (std::size_t s = 0; s < SIGN_TEXTS; ++s) faces[r * SIGN_TEXTS + s] = std::string(ranks[r]) + signs[s];
    return faces;
  }();
  const std::int32_t face = card.mFaceValue;
  const auto suit = static_cast<std::int32_t>(card.mSymbol);
  const std::size_t r = face >= 1 && face <= 13 ? static_cast<std::size_t>(face) : 0;
  const std::size_t s = suit >= 0 && suit < 4 ? static_cast<std::size_t>(suit) : SIGN_TEXTS - 1;
  return FACES[r * SIGN_TEXTS + s];
}

bool isRedCard(const Card& card) { return isRedSuit(card.mSymbol); }

}  // namespace ft
