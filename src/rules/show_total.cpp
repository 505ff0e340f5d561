// Fifteens by counting subset sums, pairs and runs from a rank histogram, then flush and nobs.
#include "rules/show_total.h"

#include <utility>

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

// Every choice of one card per rank of the one stretch of three or more ranks five cards can
// hold is a run.
template <std::size_t N>
std::int32_t runPoints(const std::array<std::int32_t, N>& ofRank) {
  static_assert(N == HIGHEST_RANK + 2);
  std::int32_t length = 0;
  std::int32_t copies = 1;
  for (std::int32_t rank = LOWEST_RANK; rank <= HIGHEST_RANK + 1; ++rank) {
    const std::int32_t n = ofRank[static_cast<std::size_t>(rank)];
    if (n > 0) {
      ++length;
      copies *= n;
      continue;
    }
    if (length >= SHORTEST_RUN) return length * copies;
    length = 0;
    copies = 1;
  }
  return 0;
}

// Nibble s of `ways` counts the groups of the cards taken so far that add up to s. Groups of
// one sum never contain one another (every value is at least 1), so of five cards at most
// C(5, 2) = 10 share a sum and a nibble never overflows; sums past 15 fall off the top.
std::uint64_t withValue(std::uint64_t ways, std::int32_t value) {
  return ways + (ways << (NIBBLE_BITS * static_cast<unsigned>(value)));
}

std::int32_t fifteenPoints(std::uint64_t ways) {
  return FIFTEEN_POINTS * static_cast<std::int32_t>((ways >> (NIBBLE_BITS * FIFTEEN)) & NIBBLE_MASK);
}

std::int32_t flushPoints(bool handFlush, bool starterMatches, bool cribCards) {
  if (handFlush && starterMatches) return static_cast<std::int32_t>(SHOW_CARDS);
  if (handFlush && !cribCards) return static_cast<std::int32_t>(SHOW_HAND_CARDS);
  return 0;
}

std::uint32_t suitBit(CardSymbols suit) { return 1U << static_cast<unsigned>(suit); }

std::int32_t dealtValueOf(std::int32_t rank) { return rank < HIGHEST_VALUE ? rank : HIGHEST_VALUE; }

// What a starter's rank adds to a four of dealt ranks depends on the four ranks alone, so it is
// looked up: one row of thirteen starter ranks for each of the C(16, 4) fours of ranks.
constexpr std::size_t FOURS_OF_RANKS = 1820;  // C(16, 4)
using RankRow = StarterRankRow;

constexpr std::size_t choose(std::size_t n, std::size_t k) {
  std::size_t result = 1;
  for (std::size_t i = 0; i < k; ++i) result = result * (n - i) / (i + 1);
  return result;
}

constexpr std::size_t SPREAD_NUMBERS = 16;

// choose(n, k + 1) for n below SPREAD_NUMBERS, k 0 to 3.
constexpr std::array<std::array<std::size_t, SPREAD_NUMBERS>, SHOW_HAND_CARDS> makeChooseTable() {
  std::array<std::array<std::size_t, SPREAD_NUMBERS>, SHOW_HAND_CARDS> table{};
  for (std::size_t k = 0; k < SHOW_HAND_CARDS; ++k)
    for (std::size_t n = 0; n < SPREAD_NUMBERS; ++n) table[k][n] = n < k + 1 ? 0 : choose(n, k + 1);
  return table;
}
constexpr auto CHOOSE = makeChooseTable();
static_assert(CHOOSE[0][12] + CHOOSE[1][13] + CHOOSE[2][14] + CHOOSE[3][15] + 1 == FOURS_OF_RANKS,
              "four kings number last");

// Four ranks ascending, a repeat allowed, to 0 .. FOURS_OF_RANKS - 1: spread apart to four
// different numbers of 0 to 15 and numbered as a combination.
std::size_t fourIndex(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return CHOOSE[0][static_cast<std::size_t>(a - 1)] + CHOOSE[1][static_cast<std::size_t>(b)] +
         CHOOSE[2][static_cast<std::size_t>(c + 1)] + CHOOSE[3][static_cast<std::size_t>(d + 2)];
}

Card dealtRecord(std::int32_t rank, CardSymbols suit) {
  Card card;
  card.mSymbol = suit;
  card.mFaceValue = card.mRank = rank;
  card.mValue = dealtValueOf(rank);
  return card;
}

// Worked out through `with`: three suits in the four and a spade starter hold no flush and no nobs.
std::vector<RankRow> makeRankTable() {
  std::vector<RankRow> table(FOURS_OF_RANKS);
  for (std::int32_t a = LOWEST_RANK; a <= HIGHEST_RANK; ++a)
    for (std::int32_t b = a; b <= HIGHEST_RANK; ++b)
      for (std::int32_t c = b; c <= HIGHEST_RANK; ++c)
        for (std::int32_t d = c; d <= HIGHEST_RANK; ++d) {
          const std::array<Card, SHOW_HAND_CARDS> four = {dealtRecord(a, CardSymbols::Club),
                                                          dealtRecord(b, CardSymbols::Diamond),
                                                          dealtRecord(c, CardSymbols::Heart),
                                                          dealtRecord(d, CardSymbols::Heart)};
          KeptHandTotals hand({&four[0], &four[1], &four[2], &four[3]}, false);
          RankRow& row = table[fourIndex(a, b, c, d)];
          row.mPoints[0] = 0;
          for (std::int32_t rank = LOWEST_RANK; rank <= HIGHEST_RANK; ++rank) {
            const std::int32_t points = hand.with(dealtRecord(rank, CardSymbols::Spade));
            row.mPoints[static_cast<std::size_t>(rank)] = static_cast<std::int8_t>(points);
            row.mSum += points;
          }
          for (std::int32_t rank : {a, b, c, d}) row.mOwnSum += row.mPoints[static_cast<std::size_t>(rank)];
        }
  return table;
}

const std::vector<RankRow>& rankTable() {
  static const std::vector<RankRow> table = makeRankTable();
  return table;
}

const RankRow& rankRowOf(const std::array<const Card*, SHOW_HAND_CARDS>& hand) {
  const std::vector<RankRow>& table = rankTable();
  std::int32_t r[SHOW_HAND_CARDS] = {hand[0]->mRank, hand[1]->mRank, hand[2]->mRank, hand[3]->mRank};
  auto order = [&r](std::size_t i, std::size_t j) {
    if (r[j] < r[i]) std::swap(r[i], r[j]);
  };
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
  return table[fourIndex(r[0], r[1], r[2], r[3])];
}

}  // namespace

std::size_t fourOfRanksTerm(std::size_t place, std::int32_t rank) {
  return CHOOSE[place][static_cast<std::size_t>(rank - 1) + place];
}

const StarterRankRow* starterRankRows() { return rankTable().data(); }

std::int32_t showTotal(const std::array<const Card*, SHOW_HAND_CARDS>& hand, const Card& starter, bool cribCards) {
  return KeptHandTotals(hand, cribCards).with(starter);
}

KeptHandTotals::KeptHandTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand, bool cribCards)
    : mHand(hand), mCribCards(cribCards) {
  for (const Card* card : hand) {
    if (!isDealtCard(*card)) {
      mDealt = false;
      return;
    }
    mWays = withValue(mWays, card->mValue);
    mPairPoints += PAIR_POINTS * mOfRank[static_cast<std::size_t>(card->mRank)];  // with each earlier card of its rank
    ++mOfRank[static_cast<std::size_t>(card->mRank)];
    if (card->mFaceValue == NOBS_FACE_VALUE) mNobsSuits |= suitBit(card->mSymbol);
  }
  const CardSymbols suit = hand[0]->mSymbol;
  mFlush = hand[1]->mSymbol == suit && hand[2]->mSymbol == suit && hand[3]->mSymbol == suit;
}

std::int32_t KeptHandTotals::with(const Card& starter) {
  if (!mDealt || !isDealtCard(starter)) return slowTotal(mHand, starter, mCribCards);
  const auto slot = static_cast<std::size_t>(starter.mRank);
  if (mRankPointsValue[slot] != starter.mValue) {
    mRankPoints[slot] = rankPart(starter.mRank, starter.mValue);
    mRankPointsValue[slot] = starter.mValue;
  }
  return mRankPoints[slot] + suitPart(starter.mSymbol);
}

std::int32_t KeptHandTotals::rankPart(std::int32_t rank, std::int32_t value) {
  const auto slot = static_cast<std::size_t>(rank);
  const std::int32_t points = mPairPoints + PAIR_POINTS * mOfRank[slot];
  return points + fifteenPoints(withValue(mWays, value)) + runPointsWith(slot);
}

// Five cards hold at most one stretch of three ranks or more: the starter's own stretch when it
// is that long, else the four's.
std::int32_t KeptHandTotals::runPointsWith(std::size_t slot) {
  std::int32_t length = 1;
  std::int32_t copies = mOfRank[slot] + 1;
  for (std::size_t below = slot - 1; mOfRank[below] > 0; --below) {
    ++length;
    copies *= mOfRank[below];
  }
  for (std::size_t above = slot + 1; mOfRank[above] > 0; ++above) {
    ++length;
    copies *= mOfRank[above];
  }
  if (length >= SHORTEST_RUN) return length * copies;
  if (mOwnRunPoints < 0) mOwnRunPoints = runPoints(mOfRank);
  return mOwnRunPoints;
}

std::optional<std::int32_t> KeptHandTotals::sumOver(const StarterTally& starters) {
  if (!mDealt) return std::nullopt;
  std::int32_t total = 0;
  for (std::size_t slot = LOWEST_RANK; slot <= HIGHEST_RANK; ++slot) {
    if (const std::int32_t n = starters.mOfRank[slot])
      total += n * rankPart(static_cast<std::int32_t>(slot), starters.mValueOfRank[slot]);
  }
  for (std::size_t suit = 0; suit < StarterTally::SUITS; ++suit) {
    if (const std::int32_t n = starters.mOfSuit[suit]) total += n * suitPart(static_cast<CardSymbols>(suit));
  }
  for (const Card* starter : starters.mOdd) total += with(*starter);
  return total;
}

void StarterTally::add(const Card& starter) {
  ++mCount;
  const auto slot = static_cast<std::size_t>(starter.mRank);
  const auto suit = static_cast<std::size_t>(starter.mSymbol);
  const bool tallied =
      isDealtCard(starter) && suit < SUITS && (mOfRank[slot] == 0 || mValueOfRank[slot] == starter.mValue);
  if (!tallied) {
    mOdd.push_back(&starter);
    return;
  }
  ++mOfRank[slot];
  mValueOfRank[slot] = starter.mValue;
  ++mOfSuit[suit];
  if (starter.mValue != dealtValueOf(starter.mRank)) mCountedAsDealt = false;
}

void StarterTally::remove(const Card& starter) {
  --mCount;
  --mOfRank[static_cast<std::size_t>(starter.mRank)];
  --mOfSuit[static_cast<std::size_t>(starter.mSymbol)];
}

std::optional<std::int32_t> sumOfShowTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand, bool cribCards,
                                            const StarterTally& starters) {
  bool tabled = starters.mCountedAsDealt && starters.mOdd.empty();
  std::uint32_t nobsSuits = 0;
  for (const Card* card : hand) {
    tabled = tabled && isDealtCard(*card) && card->mValue == dealtValueOf(card->mRank);
    if (card->mFaceValue == NOBS_FACE_VALUE) nobsSuits |= suitBit(card->mSymbol);
  }
  if (!tabled) return KeptHandTotals(hand, cribCards).sumOver(starters);
  const RankRow& row = rankRowOf(hand);
  std::int32_t total = 0;
  for (std::size_t slot = LOWEST_RANK; slot <= HIGHEST_RANK; ++slot)
    total += starters.mOfRank[slot] * row.mPoints[slot];
  const CardSymbols first = hand[0]->mSymbol;
  const bool flush = hand[1]->mSymbol == first && hand[2]->mSymbol == first && hand[3]->mSymbol == first;
  for (std::size_t suit = 0; suit < StarterTally::SUITS; ++suit) {
    const auto symbol = static_cast<CardSymbols>(suit);
    const std::int32_t nobs = (nobsSuits & suitBit(symbol)) ? 1 : 0;
    total += starters.mOfSuit[suit] * (flushPoints(flush, symbol == first, cribCards) + nobs);
  }
  return total;
}

std::int32_t KeptHandTotals::suitPart(CardSymbols suit) const {
  const std::int32_t nobs = (mNobsSuits & suitBit(suit)) ? 1 : 0;
  return flushPoints(mFlush, suit == mHand[0]->mSymbol, mCribCards) + nobs;
}

}  // namespace ft
