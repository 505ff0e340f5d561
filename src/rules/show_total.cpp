// Fifteens by counting subset sums, pairs and runs from a rank histogram, then flush and nobs.
#include "rules/show_total.h"

#include "rules/award.h"
#include "rules/show_scoring.h"

namespace ft {
namespace {

constexpr std::size_t SHOW_CARDS = SHOW_HAND_CARDS + 1;
constexpr std::int32_t LOWEST_RANK = 1;
constexpr std::int32_t HIGHEST_RANK = 13;
constexpr std::int32_t HIGHEST_VALUE = 10;
constexpr std::int32_t SHORTEST_RUN = 3;
constexpr std::int32_t NOBS_FACE_VALUE = 11;
constexpr std::int32_t FIFTEEN_POINTS = 2;
constexpr std::int32_t PAIR_POINTS = 2;
constexpr unsigned NIBBLE_BITS = 4;
constexpr std::uint64_t NIBBLE_MASK = 0xF;

bool isDealtCard(const Card& card) {
  return card.mRank >= LOWEST_RANK && card.mRank <= HIGHEST_RANK && card.mValue >= 1 &&
         card.mValue <= HIGHEST_VALUE;
}

std::int32_t slowTotal(const std::array<const Card*, SHOW_HAND_CARDS>& hand, const Card& starter, bool cribCards) {
  return totalPoints(countShow(CardList(hand.begin(), hand.end()), starter, cribCards));
}

}  // namespace

std::int32_t showTotal(const std::array<const Card*, SHOW_HAND_CARDS>& hand, const Card& starter, bool cribCards) {
  const std::array<const Card*, SHOW_CARDS> cards{hand[0], hand[1], hand[2], hand[3], &starter};
  for (const Card* card : cards) {
    if (!isDealtCard(*card)) return slowTotal(hand, starter, cribCards);
  }

  // Nibble s of `ways` counts the groups of the cards seen so far that add up to s. Groups of
  // one sum never contain one another (every value is at least 1), so of five cards at most
  // C(5, 2) = 10 share a sum and a nibble never overflows; sums past 15 fall off the top.
  std::uint64_t ways = 1;
  std::array<std::int32_t, HIGHEST_RANK + 2> ofRank{};  // one blank slot past the king ends a run
  std::int32_t points = 0;
  for (const Card* card : cards) {
    ways += ways << (NIBBLE_BITS * static_cast<unsigned>(card->mValue));
    points += PAIR_POINTS * ofRank[card->mRank];  // a pair with each earlier card of its rank
    ++ofRank[card->mRank];
  }
  points += FIFTEEN_POINTS * static_cast<std::int32_t>((ways >> (NIBBLE_BITS * FIFTEEN)) & NIBBLE_MASK);

  // Five cards hold at most one stretch of three or more ranks; every choice of one card
  // per rank of it is a run.
  std::int32_t length = 0;
  std::int32_t copies = 1;
  for (std::int32_t rank = LOWEST_RANK; rank <= HIGHEST_RANK + 1; ++rank) {
    const std::int32_t n = ofRank[rank];
    if (n > 0) {
      ++length;
      copies *= n;
      continue;
    }
    if (length >= SHORTEST_RUN) {
      points += length * copies;
      break;
    }
    length = 0;
    copies = 1;
  }

  const CardSymbols suit = hand[0]->mSymbol;
  const bool handFlush = hand[1]->mSymbol == suit && hand[2]->mSymbol == suit && hand[3]->mSymbol == suit;
  if (handFlush && starter.mSymbol == suit) {
    points += static_cast<std::int32_t>(SHOW_CARDS);
  } else if (handFlush && !cribCards) {
    points += static_cast<std::int32_t>(SHOW_HAND_CARDS);
  }

  for (const Card* card : hand) {
    if (card->mFaceValue == NOBS_FACE_VALUE && card->mSymbol == starter.mSymbol) {
      ++points;
      break;
    }
  }
  return points;
}

}  // namespace ft
