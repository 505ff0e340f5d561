// The show's count of a hand or the crib with the starter, as pure rules over card records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"
#include "melds/meld.h"
#include "rules/award.h"

namespace ft {

inline constexpr const char* SHOW_FIFTEEN_REASON = "15 for";
inline constexpr const char* SHOW_RUN_REASON = "run";
inline constexpr const char* SHOW_PAIR_REASON = "pair";
inline constexpr const char* SHOW_FLUSH_REASON = "flush";
inline constexpr const char* SHOW_NOBS_REASON = "nobs";

// The depth-first search for fifteens with its working state.
class FifteenFinder {
 public:
  std::vector<Meld> fifteenMelds;
  std::vector<const Card*> stack;
  std::int32_t sumInStack = 0;

  // Each combination adding up to 15 once, in the order of its lowest differing index;
  // each meld lists its cards from the last pushed to the first.
  void populateFifteenCards(const CardList& cards, std::int32_t fromIndex, std::int32_t count);
};

// Runs through a search of the list and of its reverse; sorts the given list by rank.
std::vector<Meld> getAllSequences(CardList& cards);
// Every pair, three and four of a kind; their cards are removed from the given list.
std::vector<Meld> getAllTuples(CardList& cards);
// All cards when they share one suit (an empty list gives an empty meld), else none.
std::optional<Meld> getFlush(const CardList& cards);

// "2 pair", "6 3 of a kind": the reason of a group of n cards of one face in the show.
std::string showSetReason(std::size_t cardCount);

// The scores of the four hand cards (in their list order) with the starter, in the show's
// fixed order: every fifteen, every run, every set, the flush, nobs. A crib's flush needs
// all five cards. The awards refer to the given records. The second form reuses `awards`.
std::vector<Award> countShow(const CardList& hand, const Card& starter, bool cribCards);
void countShow(const CardList& hand, const Card& starter, bool cribCards, std::vector<Award>& awards);

}  // namespace ft
