// Pairs and more, runs, fifteen and thirty-one of the card just laid.
#include "rules/play_scoring.h"

#include <algorithm>
#include <cstdlib>

namespace ft {
namespace {

constexpr std::int32_t LOWEST_FACE = 1;
constexpr std::int32_t HIGHEST_FACE = 13;
constexpr std::size_t SHORTEST_RUN = 3;
constexpr std::int32_t COUNT_POINTS = 2;  // for fifteen and for thirty-one

// A face whose rank is its face value, as the deck deals them: its stretches are runs exactly
// when their faces differ and span one less than their length, however the sort orders them.
bool isDealtFace(const Card& card) {
  return card.mRank == card.mFaceValue && card.mFaceValue >= LOWEST_FACE && card.mFaceValue <= HIGHEST_FACE &&
         card.mSymbol >= CardSymbols::Club && card.mSymbol <= CardSymbols::Spade;
}

}  // namespace

std::int32_t pileCount(const CardList& pile) {
  std::int32_t count = 0;
  for (const Card* card : pile) count += card->mValue;
  return count;
}

CardList isTuplePossible(const Card& card, const CardList& pile) {
  CardList tuple{&card};
  for (std::size_t i = pile.size(); i-- > 0;) {
    const Card* laid = pile[i];
    if (laid->mFaceValue != card.mFaceValue) break;
    bool held = false;
    for (const Card* member : tuple) held = held || (member->mSymbol == laid->mSymbol && member->mFaceValue == laid->mFaceValue);
    if (!held) tuple.push_back(laid);
  }
  return tuple;
}

CardList isRunHit(const CardList& pile) {
  for (std::size_t start = 0; start < pile.size(); ++start) {
    const CardList stretch(pile.begin() + start, pile.end());
    Meld meld(stretch);
    if (isSequence(meld)) return stretch;
  }
  return {};
}

bool isSequence(Meld& meld) {
  if (meld.getCardCount() < 3) return false;
  meld.sort();
  const CardList& cards = meld.getAllCards();
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (std::abs(cards[i]->mFaceValue - cards[i - 1]->mFaceValue) != 1) return false;
  }
  return true;
}

CardList isFifteenPossible(const CardList& pile, std::int32_t count) { return count == FIFTEEN ? pile : CardList{}; }

CardList isThirtyOnePossible(const CardList& pile, std::int32_t count) {
  return count == THIRTYONE ? pile : CardList{};
}

std::string playSetReason(std::size_t cardCount) {
  std::string reason(1, ' ');
  if (cardCount == 2) return reason.append("pair");
  return reason.append(std::to_string(cardCount)).append(" of a kind");
}

std::vector<Award> scorePlay(const CardList& pile) {
  std::vector<Award> awards;
  if (pile.empty()) return awards;
  const std::int32_t count = pileCount(pile);
  const CardList tuple = isTuplePossible(*pile.back(), pile);
  if (tuple.size() >= 2) {
    const std::size_t n = tuple.size();
    awards.push_back(Award{playSetReason(n), static_cast<std::int32_t>(n * (n - 1)), tuple});
  }
  const CardList run = isRunHit(pile);
  if (run.size() >= 3) awards.push_back(Award{PLAY_RUN_REASON, static_cast<std::int32_t>(run.size()), run});
  const CardList fifteen = isFifteenPossible(pile, count);
  if (fifteen.size() >= 2) awards.push_back(Award{PLAY_FIFTEEN_REASON, 2, fifteen});
  const CardList thirtyOne = isThirtyOnePossible(pile, count);
  if (thirtyOne.size() >= 2) awards.push_back(Award{PLAY_THIRTYONE_REASON, 2, thirtyOne});
  return awards;
}

std::int32_t playPoints(const CardList& pile) {
  const std::size_t n = pile.size();
  if (n == 0) return 0;
  for (const Card* card : pile) {
    if (!isDealtFace(*card)) return totalPoints(scorePlay(pile));
  }
  std::int32_t points = 0;
  // Cards of the last card's face at the end of the pile, a repeated suit taken once.
  const Card& last = *pile.back();
  std::uint32_t suits = 1U << static_cast<unsigned>(last.mSymbol);
  std::int32_t kind = 1;
  for (std::size_t i = n - 1; i-- > 0 && pile[i]->mFaceValue == last.mFaceValue;) {
    const std::uint32_t bit = 1U << static_cast<unsigned>(pile[i]->mSymbol);
    if (suits & bit) continue;
    suits |= bit;
    ++kind;
  }
  if (kind >= 2) points += kind * (kind - 1);
  // The longest final stretch of different faces spanning one less than its length.
  std::uint32_t faces = 0;
  std::int32_t low = HIGHEST_FACE + 1;
  std::int32_t high = LOWEST_FACE - 1;
  std::size_t run = 0;
  for (std::size_t i = n; i-- > 0;) {
    const std::int32_t face = pile[i]->mFaceValue;
    const std::uint32_t bit = 1U << static_cast<unsigned>(face);
    if (faces & bit) break;  // every longer stretch holds the same face twice
    faces |= bit;
    low = std::min(low, face);
    high = std::max(high, face);
    const std::size_t length = n - i;
    if (length >= SHORTEST_RUN && static_cast<std::size_t>(high - low) + 1 == length) run = length;
  }
  points += static_cast<std::int32_t>(run);
  const std::int32_t count = pileCount(pile);
  if (n >= 2 && (count == FIFTEEN || count == THIRTYONE)) points += COUNT_POINTS;
  return points;
}

NextLayPoints::NextLayPoints(const CardList& pile) : mPile(pile), mScoresCount(!pile.empty()) {
  for (const Card* card : pile) {
    if (!isDealtFace(*card)) mDealtFaces = false;
    mCount += card->mValue;
  }
  if (!mDealtFaces || pile.empty()) return;
  const std::int32_t lastFace = pile.back()->mFaceValue;
  mLastFace = lastFace;
  for (std::size_t i = pile.size(); i-- > 0 && pile[i]->mFaceValue == lastFace;)
    mLastFaceSuits |= 1U << static_cast<unsigned>(pile[i]->mSymbol);
  // Each final stretch of different faces makes a run with a card of a face it lacks when the
  // two together span one less than their length: a stretch without a gap takes the face
  // below or above it, one with a single gap takes the gap. Longer stretches come later, so
  // the longest run a face makes stays.
  std::uint32_t faces = 0;
  std::int32_t low = HIGHEST_FACE + 1;
  std::int32_t high = LOWEST_FACE - 1;
  std::int32_t sum = 0;
  auto runIfFace = [this](std::int32_t face, std::int32_t length) {
    if (face >= LOWEST_FACE && face <= HIGHEST_FACE && length >= static_cast<std::int32_t>(SHORTEST_RUN))
      mRunOf[static_cast<std::size_t>(face)] = static_cast<std::int8_t>(length);
  };
  for (std::size_t i = pile.size(); i-- > 0;) {
    const std::int32_t face = pile[i]->mFaceValue;
    const std::uint32_t bit = 1U << static_cast<unsigned>(face);
    if (faces & bit) break;
    faces |= bit;
    low = std::min(low, face);
    high = std::max(high, face);
    sum += face;
    const auto stretch = static_cast<std::int32_t>(pile.size() - i);
    const std::int32_t span = high - low + 1;
    if (span == stretch) {
      runIfFace(low - 1, stretch + 1);
      runIfFace(high + 1, stretch + 1);
    } else if (span == stretch + 1) {
      runIfFace((low + high) * span / 2 - sum, stretch + 1);
    }
  }
}

std::int32_t NextLayPoints::worked(const Card& card) const {
  if (!mDealtFaces || !isDealtFace(card)) {
    CardList next = mPile;
    next.push_back(&card);
    return playPoints(next);
  }
  std::int32_t points = 0;
  if (!mPile.empty() && mPile.back()->mFaceValue == card.mFaceValue) {
    const std::uint32_t suits = mLastFaceSuits | (1U << static_cast<unsigned>(card.mSymbol));
    std::int32_t kind = 0;
    for (std::uint32_t rest = suits; rest != 0; rest &= rest - 1) ++kind;
    points += kind * (kind - 1);
  }
  points += mRunOf[static_cast<std::size_t>(card.mFaceValue)];
  const std::int32_t count = mCount + card.mValue;
  if (!mPile.empty() && (count == FIFTEEN || count == THIRTYONE)) points += COUNT_POINTS;
  return points;
}

}  // namespace ft
