// The pack's 52 records, made once.
#include "cards/full_pack.h"

#include <algorithm>
#include <array>

namespace ft {
namespace {

// Lists a pack's 52 cards once and tells whether a card is among others, either by walking a span
// or through a set with one bit per pack card and a side list for records outside the pack.
std::array<Card, CARDS_IN_PACK> makeEveryCard() {
  std::array<Card, CARDS_IN_PACK> cards;
  std::size_t i = 0;
  for (CardSymbols suit : {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade}) {
    cards[i++] = makeCard(suit, FaceCards::Ace);
    // Two to King must be consecutive enum values, so that ace plus twelve gives 13 a suit and
    // fills the array exactly.
    for (int face = static_cast<int>(FaceCards::Two); face <= static_cast<int>(FaceCards::King); ++face) {
      cards[i++] = makeCard(suit, static_cast<FaceCards>(face));
    }
  }
  return cards;
}

}  // namespace

void PackSet::add(std::span<const Card> cards) {
  for (const Card& card : cards) add(card);
}

void PackSet::add(const Card& card) {
  if (const std::int32_t place = packPlace(card); place >= 0) {
    // Places run from 0 to 51 and fit 64 bits; a repeated card sets the same bit again.
    mBits |= std::uint64_t{1} << place;
  } else {
    mOthers.push_back(card);
  }
}

bool PackSet::has(const Card& card) const {
  if (const std::int32_t place = packPlace(card); place >= 0) return (mBits >> place) & 1U;
  return isAmong(card, mOthers);
}

std::span<const Card> everyCard() {
  static const std::array<Card, CARDS_IN_PACK> cards = makeEveryCard();
  return cards;
}

bool isAmong(const Card& card, std::span<const Card> cards) {
  return std::any_of(cards.begin(), cards.end(), [&](const Card& other) { return card.compare(&other); });
}

}  // namespace ft
