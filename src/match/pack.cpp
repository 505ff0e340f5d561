// The match's pack: the deck's build order and shuffle, over records.
#include "match/pack.h"

#include "cards/pack_order.h"

namespace ft {

std::vector<Card> shuffledPack(Random& random) {
  std::vector<Card> ordered = packInBuildOrder();
  return drawEachFromWhatIsLeft(ordered, random);
}

bool sameCard(const Card& a, const Card& b) {
  return a.mSymbol == b.mSymbol && a.mFaceValue == b.mFaceValue && a.mDeck == b.mDeck;
}

}  // namespace ft
