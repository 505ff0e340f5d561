// The show's searches for fifteens, runs, sets, flush and nobs, and their awards in order.
#include "rules/show_scoring.h"

#include <algorithm>

#include "cards/card_sorters.h"
#include "melds/rummy.h"

namespace ft {
namespace {

constexpr std::int32_t FIFTEEN_POINTS = 2;
constexpr std::int32_t NOBS_FACE_VALUE = 11;
constexpr std::int32_t HIGHEST_FACE = 13;

void addAward(std::vector<Award>& awards, const char* reason, std::int32_t points, const CardList& cards) {
  Award& award = awards.emplace_back();
  award.mReason = reason;
  award.mPoints = points;
  award.mCards = cards;
}

// What the run searches would find, told from the faces alone where that is plain: nothing
// without three faces in a row; one run when the faces in a row form a single block and each
// comes once (its cards by rank: every start grows to the whole block, and the copies all go as
// duplicates). Repeated faces in a run, two runs, or records outside the dealt faces go through
// the searches as they are.
enum class RunShape { None, Lone, Searched };

RunShape runShapeOf(const CardList& cards, std::uint32_t& runFaces) {
  std::uint32_t faces = 0;
  std::uint32_t repeated = 0;
  for (const Card* card : cards) {
    if (card->mRank != card->mFaceValue || card->mFaceValue < 1 || card->mFaceValue > HIGHEST_FACE)
      return RunShape::Searched;
    const std::uint32_t bit = 1U << static_cast<unsigned>(card->mFaceValue);
    if (faces & bit) repeated |= bit;
    faces |= bit;
  }
  const std::uint32_t starts = faces & (faces >> 1) & (faces >> 2);
  if (starts == 0) return RunShape::None;
  runFaces = starts | (starts << 1) | (starts << 2);
  const std::uint32_t lowest = runFaces & (~runFaces + 1);
  const bool oneBlock = ((runFaces + lowest) & runFaces) == 0;
  return oneBlock && (runFaces & repeated) == 0 ? RunShape::Lone : RunShape::Searched;
}

CardList withoutCard(const CardList& cards, const Card& card) {
  CardList rest = cards;
  const auto it = std::find(rest.begin(), rest.end(), &card);
  if (it != rest.end()) rest.erase(it);
  return rest;
}

}  // namespace

void FifteenFinder::populateFifteenCards(const CardList& cards, std::int32_t fromIndex, std::int32_t count) {
  if (sumInStack == FIFTEEN) {
    Meld& meld = fifteenMelds.emplace_back();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) meld.mCards.push_back(*it);
    return;
  }
  for (std::int32_t i = fromIndex; i < count; ++i) {
    const Card* card = cards[static_cast<std::size_t>(i)];
    if (sumInStack + card->mValue > FIFTEEN) continue;
    stack.push_back(card);
    sumInStack += card->mValue;
    populateFifteenCards(cards, i + 1, count);
    stack.pop_back();
    sumInStack -= card->mValue;
  }
}

std::vector<Meld> getAllSequences(CardList& cards) {
  std::uint32_t runFaces = 0;
  const RunShape shape = runShapeOf(cards, runFaces);
  if (shape != RunShape::Searched) {
    sortCards(cards, RankSorter{});
    std::vector<Meld> runs;
    if (shape == RunShape::Lone) {
      Meld& run = runs.emplace_back();
      for (const Card* card : cards)
        if (runFaces & (1U << static_cast<unsigned>(card->mFaceValue))) run.mCards.push_back(card);
    }
    return runs;
  }
  Rummy rummy;
  std::vector<Meld> runs = rummy.getPureSequences(cards);
  // Equal ranks keep their order through the sort, so the reversed search meets the other
  // copies of a repeated face first; together the two find every combination of copies.
  CardList reversed(cards.begin(), cards.end());
  std::reverse(reversed.begin(), reversed.end());
  std::vector<Meld> reversedRuns = rummy.getPureSequences(reversed);
  runs.insert(runs.end(), reversedRuns.begin(), reversedRuns.end());
  return rummy.removeDupes(runs);
}

std::vector<Meld> getAllTuples(CardList& cards) { return Rummy().getSets(cards); }

std::optional<Meld> getFlush(const CardList& cards) {
  Meld meld(cards);
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
    for (std::size_t j = 1; j < cards.size(); ++j) {
      if (cards[i]->mSymbol != cards[j]->mSymbol) return std::nullopt;
    }
  }
  return meld;
}

std::string showSetReason(std::size_t cardCount) {
  if (cardCount > 2) return std::to_string(cardCount) + " of a kind";
  return SHOW_PAIR_REASON;
}

std::vector<Award> countShow(const CardList& hand, const Card& starter, bool cribCards) {
  std::vector<Award> awards;
  countShow(hand, starter, cribCards, awards);
  return awards;
}

void countShow(const CardList& hand, const Card& starter, bool cribCards, std::vector<Award>& awards) {
  awards.clear();
  CardList dupeCards = hand;
  dupeCards.push_back(&starter);

  // Each search changes its working list, so every kind starts again from the full hand.
  CardList playerCards = dupeCards;
  FifteenFinder fifteens;
  fifteens.populateFifteenCards(playerCards, 0, static_cast<std::int32_t>(playerCards.size()));
  for (const Meld& meld : fifteens.fifteenMelds) addAward(awards, SHOW_FIFTEEN_REASON, FIFTEEN_POINTS, meld.mCards);

  playerCards = dupeCards;
  for (const Meld& run : getAllSequences(playerCards)) {
    addAward(awards, SHOW_RUN_REASON, run.getCardCount(), run.mCards);
  }

  playerCards = dupeCards;
  for (const Meld& set : getAllTuples(playerCards)) {
    const std::size_t n = set.mCards.size();
    const auto points = static_cast<std::int32_t>(n * (n - 1));
    Award& award = awards.emplace_back();
    award.mReason = showSetReason(n);
    award.mPoints = points;
    award.mCards = set.mCards;
  }

  playerCards = dupeCards;
  const std::optional<Meld> flushMeld = getFlush(playerCards);
  if (flushMeld) {
    addAward(awards, SHOW_FLUSH_REASON, flushMeld->getCardCount(), flushMeld->mCards);
  } else if (!cribCards) {
    if (const auto handFlush = getFlush(withoutCard(dupeCards, starter))) {
      addAward(awards, SHOW_FLUSH_REASON, handFlush->getCardCount(), handFlush->mCards);
    }
  }

  const CardList handOnly = withoutCard(dupeCards, starter);
  for (const Card* card : handOnly) {
    if (card->mFaceValue == NOBS_FACE_VALUE && card->mSymbol == starter.mSymbol) {
      addAward(awards, SHOW_NOBS_REASON, 1, CardList{card});
      break;
    }
  }
}

}  // namespace ft
