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
      const auto suit = static_cast<std::int32_t>(card.mSymbol);
      if (suit < 0 || suit >= SUITS_IN_PACK || card.mFaceValue < 1 || card.mFaceValue > RANKS_IN_SUIT) continue;
      const auto at = static_cast<std::size_t>(suit * RANKS_IN_SUIT + card.mFaceValue - 1);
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

// Every throw's option in the order of its positions. The kept four are among the six, so the
// starters outside the six are the same for each throw and are counted once.
template <class Visit>
void forEachThrow(std::span<const Card> dealt, CribOwner owner, const CribValueTable& cribValues, Visit visit) {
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
