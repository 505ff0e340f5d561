// The pack's 52 records, and the set of cards that must answer as the rules' one-card test does.
#include "cards/full_pack.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ft {
namespace {

TEST(FullPack, HoldsEveryCardOnce) {
  std::set<std::string> seen;
  for (const Card& card : everyCard()) seen.insert(card.toString());
  EXPECT_EQ(seen.size(), CARDS_IN_PACK);
}

// Whatever it holds, the set answers for every card exactly as the list's `isAmong` does: the
// deck number plays no part, and a record that is none of the 52 (a joker, a counting value
// that does not fit its face) is held too, though not by a bit of its own.
TEST(FullPack, ASetAnswersAsTheListDoes) {
  Card oddValue = makeCard(CardSymbols::Heart, FaceCards::Five);
  oddValue.mValue = 7;
  const Card joker = makeCard(CardSymbols::None, FaceCards::None);
  const std::span<const Card> pack = everyCard();
  const std::vector<std::vector<Card>> held = {
      {},
      {pack.front(), pack.back()},
      {makeCard(CardSymbols::Spade, FaceCards::Jack, 3), makeCard(CardSymbols::Club, FaceCards::Ace)},
      {oddValue, joker, makeCard(CardSymbols::Diamond, FaceCards::King)},
      std::vector<Card>(pack.begin(), pack.end()),
  };
  std::vector<Card> asked(pack.begin(), pack.end());
  asked.push_back(oddValue);
  asked.push_back(joker);
  asked.push_back(makeCard(CardSymbols::Spade, FaceCards::Jack, 1));
  for (std::size_t h = 0; h < held.size(); ++h) {
    const PackSet set(held[h]);
    for (const Card& card : asked)
      EXPECT_EQ(set.has(card), isAmong(card, held[h])) << "set " << h << ", card " << card.toString();
  }
}

}  // namespace
}  // namespace ft
