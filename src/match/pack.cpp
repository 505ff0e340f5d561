// The pack's build order and shuffle, as the deck does them with its codes.
#include "match/pack.h"

#include <string>

#include "cards/card_code.h"

namespace ft {

namespace {

const char* const FACES[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
const char* const SUITS[] = {"c", "s", "h", "d"};

}  // namespace

std::vector<Card> shuffledPack(Random& random) {
  std::vector<Card> ordered;
  for (const char* suit : SUITS)
    for (const char* face : FACES) ordered.push_back(*cardFromCode(makeCardCode(face, suit, 0)));
  std::vector<Card> pack;
  pack.reserve(ordered.size());
  while (!ordered.empty()) {
    const auto i = static_cast<std::size_t>(random.below(static_cast<int>(ordered.size())));
    pack.push_back(ordered[i]);
    ordered.erase(ordered.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return pack;
}

bool sameCard(const Card& a, const Card& b) {
  return a.mSymbol == b.mSymbol && a.mFaceValue == b.mFaceValue && a.mDeck == b.mDeck;
}

}  // namespace ft
