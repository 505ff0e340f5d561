// A pack's records in the build order.
#include "cards/pack_order.h"

#include "cards/card_code.h"

namespace ft {

std::vector<Card> packInBuildOrder() {
  // Read from the codes once: every deal shuffles a copy.
  static const std::vector<Card> pack = [] {
    std::vector<Card> built;
    for (const char* suit : PACK_SUITS)
      for (const char* face : PACK_FACES) built.push_back(*cardFromCode(makeCardCode(face, suit, 0)));
    return built;
  }();
  return pack;
}

}  // namespace ft
