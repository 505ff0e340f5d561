// The play's choice that weighs the reply: exact reply averages and the cards a careful player lays.
#include "strategy/cautious_peg.h"

#include <gtest/gtest.h>

#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;

TEST(ExpectedBestReply, IsTheChanceOfHoldingEachReplyTimesItsPoints) {
  struct Case {
    const char* pile;
    const char* unseen;
    std::size_t held;
    double expected;
  };
  const Case cases[] = {
      {"10H", "5C KD", 1, 1.0},      // the five makes 15 half the time
      {"10H", "5C KD", 2, 2.0},      // both held: the five is there
      {"10H", "5C 10D", 1, 2.0},     // a fifteen or a pair: 2 whichever is held
      {"10H", "5C 10D KS", 1, 4.0 / 3.0},
      {"10H 10S", "10D 5C", 1, 3.0},  // three of a kind half the time; the five makes 25
      {"KH QH 9S", "3C 2C", 2, 2.0},  // at 29 the three does not fit; the two makes 31
      {"", "5C", 1, 0.0},               // nothing to score against an empty pile
  };
  for (const Case& c : cases) {
    const Cards pile(c.pile);
    const Cards unseen(c.unseen);
    std::int32_t count = 0;
    for (const Card& card : pile.records()) count += card.mValue;
    EXPECT_NEAR(expectedBestReply(pile.list(), count, unseen.records(), c.held), c.expected, 1e-9) << c.pile;
  }
}

// Everything but the chooser's hand and the pile is unseen, and the other side holds four.
TEST(ChooseCautiousPegCard, LaysWhatACarefulPlayerLays) {
  struct Case {
    const char* hand;
    const char* pile;
    const char* laid;
  };
  const Case cases[] = {
      {"5H 9C KD 4S", "", "4S"},     // lead low: a five is fifteen for any ten-card
      {"5H 2C", "10D", "5H"},        // take the fifteen
      {"7C 2D", "KH QS 4D", "7C"},   // take the thirty-one
      {"8C 3D", "7H", "8C"},         // fifteen now beats the risk of a run of three
  };
  for (const Case& c : cases) {
    const Cards hand(c.hand);
    const Cards pile(c.pile);
    std::vector<Card> unseen;
    for (CardSymbols suit : {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade}) {
      for (int face = 2; face <= 14; ++face) {
        const Card card = makeCard(suit, static_cast<FaceCards>(face));
        auto same = [&](const Card& other) { return other.mSymbol == card.mSymbol && other.mFaceValue == card.mFaceValue; };
        const auto in = [&](const Cards& cards) {
          for (const Card& other : cards.records()) {
            if (same(other)) return true;
          }
          return false;
        };
        if (!in(hand) && !in(pile)) unseen.push_back(card);
      }
    }
    std::int32_t count = 0;
    for (const Card& card : pile.records()) count += card.mValue;
    const auto choice = chooseCautiousPegCard(hand.list(), pile.list(), count, unseen, 4);
    ASSERT_TRUE(choice.has_value()) << c.hand;
    EXPECT_EQ(cardNotation(*choice->mCard), c.laid) << c.hand << " on " << c.pile;
  }
}

TEST(ChooseCautiousPegCard, NoneWhenNothingFits) {
  const Cards hand("KC QD");
  const Cards pile("KH QS 5D");
  EXPECT_FALSE(chooseCautiousPegCard(hand.list(), pile.list(), 25, {}, 4).has_value());
}

}  // namespace
}  // namespace ft
