// The computer's choice of card in the play, as a pure rule over its hand, the pile and the count.
#pragma once

#include <cstdint>
#include <optional>

#include "cards/card.h"
#include "cards/card_list.h"
#include "melds/meld.h"
#include "rules/award.h"

namespace ft {

// Which chance of the fixed list picked the card; the chances are tried in this order.
enum class PegChoiceRule { Lead, Tuple, Run, Pair, Fifteen, ThirtyOne, Lowest };

struct PegChoice {
  const Card* mCard = nullptr;  // one of the hand's records
  PegChoiceRule mRule = PegChoiceRule::Lowest;
};

const char* pegChoiceRuleName(PegChoiceRule rule);

// A card fits when it does not take the count past 31. Inline: the look-ahead asks it of every
// unseen card at every trial lay.
inline bool fitsCount(const Card& card, std::int32_t count) { return card.mValue + count < THIRTYONE + 1; }
// True when the hand's lowest-ranked card fits, which holds exactly when any card fits
// (the lowest rank always carries the lowest counting value). False for an empty hand.
bool isPeggingPossible(const CardList& hand, std::int32_t count);

// The hand is walked in its given order (the table keeps it ascending by rank), so among
// several cards that satisfy a chance the first one wins. None when the hand is empty or
// no card fits. The pile is the current count's cards in laying order.
std::optional<PegChoice> choosePegCard(const CardList& hand, const CardList& pile, std::int32_t count);

// The first card that joins more than kindCount cards of its face at the end of the pile.
// Not tested for fit.
const Card* getTupleCard(const CardList& hand, const CardList& pile, std::int32_t kindCount);
// The first card that completes a run with a final stretch of the pile; `sequence`
// receives the stretch and the card (empty when none).
const Card* getRunCard(const CardList& hand, const CardList& pile, CardList* sequence = nullptr);
// The longest final stretch of the pile followed by `card` that forms a run, or empty.
CardList isRunPossible(const Card& card, const CardList& pile);
// True when the meld's cards form one run (three or more consecutive faces, none repeated).
bool isPureSequence(const Meld& meld);
const Card* getFifteenCard(const CardList& hand, std::int32_t count);
const Card* getThirtyOneCard(const CardList& hand, std::int32_t count);

}  // namespace ft
