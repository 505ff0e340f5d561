// The computer's fixed list of scoring chances in the play, tried in order, then its lowest card.
#include "rules/pegging_choice.h"

#include <algorithm>

#include "cards/card_sorters.h"
#include "melds/rummy.h"
#include "rules/award.h"
#include "rules/play_scoring.h"

namespace ft {

const char* pegChoiceRuleName(PegChoiceRule rule) {
  switch (rule) {
    case PegChoiceRule::Lead: return "lead";
    case PegChoiceRule::Tuple: return "tuple";
    case PegChoiceRule::Run: return "run";
    case PegChoiceRule::Pair: return "pair";
    case PegChoiceRule::Fifteen: return "fifteen";
    case PegChoiceRule::ThirtyOne: return "thirty-one";
    case PegChoiceRule::Lowest: return "lowest";
  }
  return "?";
}

namespace {

const Card* lowestRanked(const CardList& hand) {
  CardList sorted = hand;
  sortCards(sorted, RankSorter{});
  return sorted.front();
}

}  // namespace

bool isPeggingPossible(const CardList& hand, std::int32_t count) {
  return !hand.empty() && fitsCount(*lowestRanked(hand), count);
}

const Card* getTupleCard(const CardList& hand, const CardList& pile, std::int32_t kindCount) {
  if (pile.empty()) return nullptr;
  const Card* last = pile.back();
  for (const Card* candidate : hand) {
    if (candidate->mFaceValue != last->mFaceValue) continue;
    if (static_cast<std::int32_t>(isTuplePossible(*candidate, pile).size()) > kindCount) return candidate;
  }
  return nullptr;
}

namespace {

constexpr std::int32_t LOWEST_FACE = 1;
constexpr std::int32_t HIGHEST_FACE = 13;
constexpr std::size_t SHORTEST_RUN = 3;

// For cards whose rank is their face, as dealt, the run search finds one run of every card
// exactly when their faces differ and span one less than their number. None for other records.
std::optional<bool> isRunOfDealtFaces(const CardList& cards) {
  std::uint32_t faces = 0;
  std::int32_t low = HIGHEST_FACE;
  std::int32_t high = LOWEST_FACE;
  for (const Card* card : cards) {
    const std::int32_t face = card->mFaceValue;
    if (card->mRank != face || face < LOWEST_FACE || face > HIGHEST_FACE) return std::nullopt;
    const std::uint32_t bit = 1U << static_cast<unsigned>(face);
    if (faces & bit) return false;
    faces |= bit;
    low = std::min(low, face);
    high = std::max(high, face);
  }
  return cards.size() >= SHORTEST_RUN && static_cast<std::size_t>(high - low) + 1 == cards.size();
}

}  // namespace

// One run must hold every card: two runs that only together cover the stretch (A-2-3 and
// 5-6-7) score nothing when the card is laid.
bool isPureSequence(const Meld& meld) {
  if (const std::optional<bool> run = isRunOfDealtFaces(meld.getAllCards())) return *run;
  CardList copy = meld.getAllCards();
  for (const Meld& run : Rummy().getPureSequences(copy))
    if (run.getCardCount() == meld.getCardCount()) return true;
  return false;
}

CardList isRunPossible(const Card& card, const CardList& pile) {
  for (std::size_t start = 0; start < pile.size(); ++start) {
    CardList stretch(pile.begin() + start, pile.end());
    stretch.push_back(&card);
    if (isPureSequence(Meld(stretch))) return stretch;
  }
  return {};
}

const Card* getRunCard(const CardList& hand, const CardList& pile, CardList* sequence) {
  // Without the stretch to hand back, a pile and cards of dealt faces are read from the faces.
  if (sequence == nullptr) {
    const NextLayPoints after(pile);
    if (after.dealtFaces()) {
      for (const Card* candidate : hand) {
        const std::int32_t face = candidate->mFaceValue;
        const bool dealt = candidate->mRank == face && face >= LOWEST_FACE && face <= HIGHEST_FACE;
        if (dealt ? after.runOfFace(face) > 0 : !isRunPossible(*candidate, pile).empty()) return candidate;
      }
      return nullptr;
    }
  }
  CardList found;
  for (const Card* candidate : hand) {
    found = isRunPossible(*candidate, pile);
    if (!found.empty()) {
      if (sequence != nullptr) *sequence = found;
      return candidate;
    }
  }
  if (sequence != nullptr) *sequence = found;
  return nullptr;
}

namespace {

const Card* cardMakingCount(const CardList& hand, std::int32_t count, std::int32_t target) {
  for (const Card* candidate : hand) {
    if (count + candidate->mValue == target) return candidate;
  }
  return nullptr;
}

}  // namespace

const Card* getFifteenCard(const CardList& hand, std::int32_t count) { return cardMakingCount(hand, count, FIFTEEN); }

const Card* getThirtyOneCard(const CardList& hand, std::int32_t count) {
  return cardMakingCount(hand, count, THIRTYONE);
}

std::optional<PegChoice> choosePegCard(const CardList& hand, const CardList& pile, std::int32_t count) {
  if (hand.empty()) return std::nullopt;
  if (count == 0) return PegChoice{hand.front(), PegChoiceRule::Lead};
  if (!isPeggingPossible(hand, count)) return std::nullopt;

  // Three or four of a kind is taken without a fit test; one that does not fit skips every
  // later chance and falls through to the lowest card.
  PegChoiceRule rule = PegChoiceRule::Tuple;
  const Card* chosen = getTupleCard(hand, pile, 2);
  auto fitting = [count](const Card* candidate) {
    return candidate != nullptr && fitsCount(*candidate, count) ? candidate : nullptr;
  };
  // Only the first run card is considered: when it does not fit, later ones are not tried.
  if (chosen == nullptr) {
    chosen = fitting(getRunCard(hand, pile));
    rule = PegChoiceRule::Run;
  }
  if (chosen == nullptr) {
    chosen = fitting(getTupleCard(hand, pile, 1));
    rule = PegChoiceRule::Pair;
  }
  if (chosen == nullptr) {
    chosen = fitting(getFifteenCard(hand, count));
    rule = PegChoiceRule::Fifteen;
  }
  if (chosen == nullptr) {
    chosen = fitting(getThirtyOneCard(hand, count));
    rule = PegChoiceRule::ThirtyOne;
  }
  if (chosen != nullptr && fitsCount(*chosen, count)) return PegChoice{chosen, rule};

  const Card* lowest = lowestRanked(hand);
  if (fitsCount(*lowest, count)) return PegChoice{lowest, PegChoiceRule::Lowest};
  return std::nullopt;
}

}  // namespace ft
