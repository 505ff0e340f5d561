// Expected hand points over the unseen starters, plus or minus the thrown pair's crib value.
#include "strategy/throw_choice.h"

#include <algorithm>

#include "cards/full_pack.h"
#include "rules/show_total.h"

namespace ft {

double averageHandPoints(std::span<const Card> kept, std::span<const Card> seen) {
  if (kept.size() != KEPT_CARDS) return 0.0;
  KeptHandTotals hand({&kept[0], &kept[1], &kept[2], &kept[3]}, false);
  std::int32_t total = 0;
  std::int32_t starters = 0;
  PackSet out(seen);
  out.add(kept);
  for (const Card& starter : everyCard()) {
    if (out.has(starter)) continue;
    total += hand.with(starter);
    ++starters;
  }
  return starters == 0 ? 0.0 : static_cast<double>(total) / starters;
}

std::vector<ThrowOption> rankThrows(std::span<const Card> dealt, CribOwner owner,
                                   const CribValueTable& cribValues) {
  std::vector<ThrowOption> options;
  if (dealt.size() != DEALT_CARDS) return options;
  const double cribSign = owner == CribOwner::Mine ? 1.0 : -1.0;
  for (std::size_t a = 0; a < DEALT_CARDS; ++a) {
    for (std::size_t b = a + 1; b < DEALT_CARDS; ++b) {
      std::array<Card, KEPT_CARDS> kept;
      std::size_t k = 0;
      for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
        if (i != a && i != b) kept[k++] = dealt[i];
      }
      ThrowOption& option = options.emplace_back();
      option.mThrown = {a, b};
      option.mHandPoints = averageHandPoints(kept, dealt);
      option.mCribPoints = cribSign * expectedCribPoints(dealt[a].mFaceValue, dealt[b].mFaceValue, owner, cribValues);
    }
  }
  std::stable_sort(options.begin(), options.end(),
                   [](const ThrowOption& x, const ThrowOption& y) { return x.value() > y.value(); });
  return options;
}

}  // namespace ft
