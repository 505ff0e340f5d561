// The pack's 52 records, made once.
#include "cards/full_pack.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ft {
namespace {

std::array<Card, CARDS_IN_PACK> makeEveryCard() {
  std::array<Card, CARDS_IN_PACK> cards;
  std::size_t i = 0;
  for (CardSymbols suit : {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade}) {
    cards[i++] = makeCard(suit, FaceCards::Ace);
    for (int face = static_cast<int>(FaceCards::Two); face <= static_cast<int>(FaceCards::King); ++face) {
      cards[i++] = makeCard(suit, static_cast<FaceCards>(face));
    }
  }
  return cards;
}

// The card's bit when it is one of the pack's 52 as the deck makes them, else none.
std::optional<unsigned> bitOf(const Card& card) {
  const auto suit = static_cast<std::int32_t>(card.mSymbol);
  if (suit < 0 || suit > static_cast<std::int32_t>(CardSymbols::Spade)) return std::nullopt;
  if (card.mFaceValue < 1 || card.mFaceValue > 13 || card.mValue != std::min(card.mFaceValue, 10)) return std::nullopt;
  return static_cast<unsigned>(suit * 13 + card.mFaceValue - 1);
}

}  // namespace

void PackSet::add(std::span<const Card> cards) {
  for (const Card& card : cards) add(card);
}

void PackSet::add(const Card& card) {
  if (const std::optional<unsigned> bit = bitOf(card)) {
    mBits |= std::uint64_t{1} << *bit;
  } else {
    mOthers.push_back(card);
  }
}

bool PackSet::has(const Card& card) const {
  if (const std::optional<unsigned> bit = bitOf(card)) return (mBits >> *bit) & 1U;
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
