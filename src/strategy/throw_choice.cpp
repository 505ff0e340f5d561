// Expected hand points over the unseen starters, plus or minus the thrown pair's crib value.
#include "strategy/throw_choice.h"

#include <algorithm>
#include <initializer_list>

#include "cards/full_pack.h"
#include "rules/show_total.h"

namespace ft {
namespace {

constexpr std::int32_t SUITS_IN_PACK = 4;
constexpr std::int32_t RANKS_IN_SUIT = 13;
constexpr std::int32_t NOBS_RANK = 11;

StarterTally tallyOutside(const PackSet& out) {
  StarterTally starters;
  for (const Card& starter : everyCard()) {
    if (!out.has(starter)) starters.add(starter);
  }
  return starters;
}

// The same tally as tallyOutside, when `out` holds only `among`: the whole pack's tally less
// the pack's card of each of them that `out` holds, each once.
StarterTally startersOutside(const PackSet& out, std::initializer_list<std::span<const Card>> among) {
  static const StarterTally wholePack = tallyOutside(PackSet());
  const std::span<const Card> pack = everyCard();
  StarterTally starters = wholePack;
  std::uint64_t taken = 0;
  for (std::span<const Card> cards : among) {
    for (const Card& card : cards) {
      // A record of no pack card is none of the tally's starters to take off.
      const std::int32_t place = packPlace(card);
      if (place < 0) continue;
      const auto at = static_cast<std::size_t>(place);
      const Card& packCard = pack[at];
      if (packCard.mSymbol != card.mSymbol || packCard.mFaceValue != card.mFaceValue) return tallyOutside(out);
      if (((taken >> at) & 1U) || !out.has(packCard)) continue;
      taken |= std::uint64_t{1} << at;
      starters.remove(packCard);
    }
  }
  return starters;
}

double averageOver(const std::array<const Card*, KEPT_CARDS>& kept, const PackSet& out, const StarterTally& starters) {
  std::optional<std::int32_t> total = sumOfShowTotals(kept, false, starters);
  if (!total) {
    KeptHandTotals hand(kept, false);
    total = 0;
    for (const Card& starter : everyCard()) {
      if (!out.has(starter)) *total += hand.with(starter);
    }
  }
  return starters.count() == 0 ? 0.0 : static_cast<double>(*total) / starters.count();
}

// Six different cards of the pack as the deck makes them, read once into small numbers:
// every throw is then weighed from the ranks' table and the suits' counts, with no records
// in the loop.
struct PlainSix {
  std::array<std::int32_t, DEALT_CARDS> mRank{};
  std::array<std::int32_t, DEALT_CARDS> mSuit{};
};

bool readPlainSix(std::span<const Card> dealt, PlainSix& six) {
  std::uint64_t cards = 0;
  for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
    const Card& card = dealt[i];
    const std::int32_t place = packPlace(card);
    if (place < 0 || card.mRank != card.mFaceValue) return false;
    const std::uint64_t bit = std::uint64_t{1} << place;
    if (cards & bit) return false;  // a card twice: the tally's way takes it once
    cards |= bit;
    six.mRank[i] = card.mFaceValue;
    six.mSuit[i] = static_cast<std::int32_t>(card.mSymbol);
  }
  return true;
}

// The tally's sums, rearranged. The starters are the pack less the six; over them a kept four's
// ranks add 4 x its row's sum less its row at each of the six ranks (its own four and the two
// thrown), its jacks the starters of their suits, and a flush 4 a starter and 1 more a starter
// of its suit.
template <class Visit>
void forEachPlainThrow(const PlainSix& six, CribOwner owner, const CribValueTable& cribValues, Visit visit) {
  constexpr std::int32_t FLUSH_IN_HAND = 4;
  constexpr std::size_t PLACES = KEPT_CARDS;
  const double cribSign = owner == CribOwner::Mine ? 1.0 : -1.0;
  std::array<std::int32_t, SUITS_IN_PACK> ofSuit;
  ofSuit.fill(RANKS_IN_SUIT);
  std::array<unsigned, SUITS_IN_PACK> suitPositions{};
  for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
    --ofSuit[static_cast<std::size_t>(six.mSuit[i])];
    suitPositions[static_cast<std::size_t>(six.mSuit[i])] |= 1U << i;
  }
  const std::int32_t count = static_cast<std::int32_t>(CARDS_IN_PACK - DEALT_CARDS);
  std::array<std::int32_t, DEALT_CARDS> nobs{};
  std::int32_t allNobs = 0;
  for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
    if (six.mRank[i] == NOBS_RANK) nobs[i] = ofSuit[static_cast<std::size_t>(six.mSuit[i])];
    allNobs += nobs[i];
  }
  // The six's ranks ascending, and each sorted place's term of a four's number when it is kept
  // at place p, p - 1 or p - 2 (the kept cards below it less none, one or both thrown ones),
  // added up from the bottom so that a throw's number is three differences.
  std::array<std::size_t, DEALT_CARDS> order{};  // positions by rank
  std::array<std::size_t, DEALT_CARDS> placeOf{};
  for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
    std::size_t at = i;
    for (; at > 0 && six.mRank[order[at - 1]] > six.mRank[i]; --at) order[at] = order[at - 1];
    order[at] = i;
  }
  static const auto terms = [] {
    std::array<std::array<std::size_t, RANKS_IN_SUIT + 1>, PLACES> byPlace{};
    for (std::size_t place = 0; place < PLACES; ++place)
      for (std::int32_t rank = 1; rank <= RANKS_IN_SUIT; ++rank)
        byPlace[place][static_cast<std::size_t>(rank)] = fourOfRanksTerm(place, rank);
    return byPlace;
  }();
  std::array<std::array<std::size_t, DEALT_CARDS + 1>, 3> below{};
  for (std::size_t p = 0; p < DEALT_CARDS; ++p) {
    placeOf[order[p]] = p;
    const auto rank = static_cast<std::size_t>(six.mRank[order[p]]);
    for (std::size_t shift = 0; shift < 3; ++shift) {
      const bool fits = p >= shift && p - shift < PLACES;
      below[shift][p + 1] = below[shift][p] + (fits ? terms[p - shift][rank] : 0);
    }
  }
  const StarterRankRow* rows = starterRankRows();
  for (std::size_t a = 0; a < DEALT_CARDS; ++a) {
    for (std::size_t b = a + 1; b < DEALT_CARDS; ++b) {
      const std::size_t low = std::min(placeOf[a], placeOf[b]);
      const std::size_t high = std::max(placeOf[a], placeOf[b]);
      const std::size_t four = below[0][low] + below[1][high] - below[1][low + 1] + below[2][DEALT_CARDS] -
                               below[2][high + 1];
      const StarterRankRow& row = rows[four];
      const auto thrownA = static_cast<std::size_t>(six.mRank[a]);
      const auto thrownB = static_cast<std::size_t>(six.mRank[b]);
      std::int32_t total = SUITS_IN_PACK * row.mSum - row.mOwnSum - row.mPoints[thrownA] - row.mPoints[thrownB];
      total += allNobs - nobs[a] - nobs[b];
      const unsigned kept = ((1U << DEALT_CARDS) - 1) & ~(1U << a) & ~(1U << b);
      const std::size_t first = a > 0 ? 0 : (b > 1 ? 1 : 2);  // the first kept, whose suit a flush is
      const auto suit = static_cast<std::size_t>(six.mSuit[first]);
      if ((suitPositions[suit] & kept) == kept) total += FLUSH_IN_HAND * count + ofSuit[suit];
      ThrowOption option;
      option.mThrown = {a, b};
      option.mHandPoints = static_cast<double>(total) / count;
      option.mCribPoints = cribSign * expectedCribPoints(six.mRank[a], six.mRank[b], owner, cribValues);
      visit(option);
    }
  }
}

// Every throw's option in the order of its positions. The kept four are among the six, so the
// starters outside the six are the same for each throw and are counted once.
template <class Visit>
void forEachThrow(std::span<const Card> dealt, CribOwner owner, const CribValueTable& cribValues, Visit visit) {
  if (PlainSix six; readPlainSix(dealt, six)) {
    forEachPlainThrow(six, owner, cribValues, visit);
    return;
  }
  const double cribSign = owner == CribOwner::Mine ? 1.0 : -1.0;
  const PackSet out(dealt);
  const StarterTally starters = startersOutside(out, {dealt});
  for (std::size_t a = 0; a < DEALT_CARDS; ++a) {
    for (std::size_t b = a + 1; b < DEALT_CARDS; ++b) {
      std::array<const Card*, KEPT_CARDS> kept;
      std::size_t k = 0;
      for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
        if (i != a && i != b) kept[k++] = &dealt[i];
      }
      ThrowOption option;
      option.mThrown = {a, b};
      option.mHandPoints = averageOver(kept, out, starters);
      option.mCribPoints = cribSign * expectedCribPoints(dealt[a].mFaceValue, dealt[b].mFaceValue, owner, cribValues);
      visit(option);
    }
  }
}

}  // namespace

double averageHandPoints(std::span<const Card> kept, std::span<const Card> seen) {
  if (kept.size() != KEPT_CARDS) return 0.0;
  PackSet out(seen);
  out.add(kept);
  return averageOver({&kept[0], &kept[1], &kept[2], &kept[3]}, out, startersOutside(out, {seen, kept}));
}

std::vector<ThrowOption> rankThrows(std::span<const Card> dealt, CribOwner owner,
                                   const CribValueTable& cribValues) {
  std::vector<ThrowOption> options;
  if (dealt.size() != DEALT_CARDS) return options;
  options.reserve(DEALT_CARDS * (DEALT_CARDS - 1) / 2);
  forEachThrow(dealt, owner, cribValues, [&](const ThrowOption& option) { options.push_back(option); });
  std::stable_sort(options.begin(), options.end(),
                   [](const ThrowOption& x, const ThrowOption& y) { return x.value() > y.value(); });
  return options;
}

std::optional<ThrowOption> bestThrow(std::span<const Card> dealt, CribOwner owner,
                                     const CribValueTable& cribValues) {
  std::optional<ThrowOption> best;
  if (dealt.size() != DEALT_CARDS) return best;
  forEachThrow(dealt, owner, cribValues, [&](const ThrowOption& option) {
    if (!best || option.value() > best->value()) best = option;
  });
  return best;
}

}  // namespace ft
