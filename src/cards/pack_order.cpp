// A pack's records in the build order.
#include "cards/pack_order.h"

#include "cards/card_code.h"

namespace ft {

std::vector<Card> packInBuildOrder() {
  std::vector<Card> pack;
  for (const char* suit : PACK_SUITS)
    for (const char* face : PACK_FACES) pack.push_back(*cardFromCode(makeCardCode(face, suit, 0)));
  return pack;
}

}  // namespace ft
