// The match's pack: the deck's build order and shuffle, over records.
#include "match/pack.h"

#include <cstdint>
#include <numeric>

#include "cards/pack_order.h"

namespace ft {

// The shuffle moves places in the pack, not records: each record is copied once, into its place.
std::vector<Card> shuffledPack(Random& random) {
  static const std::vector<Card> ordered = packInBuildOrder();
  std::vector<std::uint8_t> places(ordered.size());
  std::iota(places.begin(), places.end(), std::uint8_t{0});
  const std::vector<std::uint8_t> order = drawEachFromWhatIsLeft(places, random);
  std::vector<Card> pack;
  pack.reserve(order.size());
  for (std::uint8_t place : order) pack.push_back(ordered[place]);
  return pack;
}

bool sameCard(const Card& a, const Card& b) {
  return a.mSymbol == b.mSymbol && a.mFaceValue == b.mFaceValue && a.mDeck == b.mDeck;
}

}  // namespace ft
