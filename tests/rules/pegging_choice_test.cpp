// The computer's choice of card in the play: a table of (hand, pile, count) to card.
#include "rules/pegging_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cards/full_pack.h"
#include "melds/rummy.h"
#include "platform/random.h"
#include "support/card_literals.h"
#include "rules/play_scoring.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;

struct ChoiceCase {
  const char* what;
  const char* hand;  // in the table's order, ascending by rank
  const char* pile;  // laying order
  const char* expected;  // "" when no card is laid
  PegChoiceRule rule;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.what; }

class PegChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PegChoiceTable, ChoosesTheFirstChanceInOrder) {
  const ChoiceCase& c = GetParam();
  const Cards hand(c.hand);
  const Cards pile(c.pile);
  const CardList pileList = pile.list();
  const auto choice = choosePegCard(hand.list(), pileList, pileCount(pileList));
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(choice.has_value()) << c.what;
    return;
  }
  ASSERT_TRUE(choice.has_value()) << c.what;
  EXPECT_EQ(notationOf(CardList{choice->mCard}), c.expected) << c.what;
  EXPECT_EQ(pegChoiceRuleName(choice->mRule), std::string(pegChoiceRuleName(c.rule))) << c.what;
  // The choice is one of the hand's own records, so the table can find its card object.
  bool fromHand = false;
  for (const Card* held : hand.list()) fromHand = fromHand || held == choice->mCard;
  EXPECT_TRUE(fromHand) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PegChoiceTable,
    ::testing::Values(
        ChoiceCase{"leads its lowest card on a new count", "4C 7D JH KS", "", "4C", PegChoiceRule::Lead},
        ChoiceCase{"a pair beats the card that makes fifteen", "7D 8S", "7C", "7D", PegChoiceRule::Pair},
        ChoiceCase{"the first run card in hand order wins over a run and fifteen", "3C 6D 10S", "4H 5D", "3C",
                   PegChoiceRule::Run},
        ChoiceCase{"three of a kind that does not fit skips to the lowest card, not to 31", "AC 4D 9S",
                   "5H 4C 9D 9H", "AC", PegChoiceRule::Lowest},
        ChoiceCase{"a run card that does not fit is dropped; the ace makes 31", "AC KD", "10H JC QS", "AC",
                   PegChoiceRule::ThirtyOne},
        ChoiceCase{"nothing fits: no card", "7C 8D", "10H 10C 5S", "", PegChoiceRule::Lowest},
        ChoiceCase{"a pair beats the card that makes 31", "5D 10S", "6H 10C 5S", "5D", PegChoiceRule::Pair},
        ChoiceCase{"three of a kind", "3D 9S", "3C 3H", "3D", PegChoiceRule::Tuple},
        ChoiceCase{"four of a kind beats a lower card", "AS 4D", "4C 4H 4S", "4D", PegChoiceRule::Tuple},
        ChoiceCase{"fifteen beats the lowest card", "2C 6D", "9H", "6D", PegChoiceRule::Fifteen},
        ChoiceCase{"no chance: the lowest card", "2C 9D", "KH", "2C", PegChoiceRule::Lowest},
        ChoiceCase{"a pair needs the pile's last card", "5D 9S", "5C 9H", "9S", PegChoiceRule::Pair},
        ChoiceCase{"a run may be completed from below in any laying order", "2D KS", "4C 3H", "2D",
                   PegChoiceRule::Run},
        ChoiceCase{"queen, king and ace are no run", "AD 5S", "QC KH", "AD", PegChoiceRule::Lowest},
        // A-2-3 and 5-6-7 together hold every card of the stretch, but no final stretch with
        // the seven is one run: laying it scores nothing, so it is only the lowest card.
        ChoiceCase{"two runs that only together cover the stretch are no run", "7C KS", "AD 5H 2C 6S 3D", "7C",
                   PegChoiceRule::Lowest},
        ChoiceCase{"a run of six completed in the middle", "4C KS", "AD 6H 2C 5S 3D", "4C", PegChoiceRule::Run},
        ChoiceCase{"an empty hand lays nothing", "", "5C", "", PegChoiceRule::Lowest}));

TEST(PegChoice, PeggingIsPossibleExactlyWhenTheLowestCardFits) {
  const Cards hand("3C KD");
  EXPECT_TRUE(isPeggingPossible(hand.list(), 28));
  EXPECT_FALSE(isPeggingPossible(hand.list(), 29));
  EXPECT_FALSE(isPeggingPossible(CardList{}, 0));
}

TEST(PegChoice, RunSearchReportsTheLongestStretchWithTheCard) {
  const Cards hand("3C 6D");
  const Cards pile("9S 4H 5D");
  CardList sequence;
  const Card* runCard = getRunCard(hand.list(), pile.list(), &sequence);
  ASSERT_NE(runCard, nullptr);
  EXPECT_EQ(notationOf(CardList{runCard}), "3C");
  EXPECT_EQ(notationOf(sequence), "4H 5D 3C");

  const Cards none("KC");
  EXPECT_EQ(getRunCard(none.list(), pile.list(), &sequence), nullptr);
  EXPECT_TRUE(sequence.empty());
}

// The card alone, without its stretch, is the same card the stretch's search finds: random
// piles and hands of near faces, a repeated face in the pile, a record whose rank is not its
// face in the pile or the hand.
TEST(PegChoice, RunCardWithoutTheStretchIsTheSearchedOne) {
  Card oddRank = test::card("6S");
  oddRank.mRank = 2;
  Random random(33);
  const std::span<const Card> pack = everyCard();
  for (int trial = 0; trial < 500; ++trial) {
    const int low = random.below(8);
    auto near = [&] { return &pack[static_cast<std::size_t>(random.below(4) * 13 + low + random.below(6))]; };
    CardList pile;
    for (int i = random.below(7); i > 0; --i) pile.push_back(near());
    CardList hand;
    for (int i = 1 + random.below(4); i > 0; --i) hand.push_back(near());
    if (trial % 20 == 3 && !pile.empty()) pile[0] = &oddRank;
    if (trial % 20 == 4) hand.push_back(&oddRank);
    CardList sequence;
    ASSERT_EQ(getRunCard(hand, pile), getRunCard(hand, pile, &sequence))
        << notationOf(hand) << " on " << notationOf(pile);
  }
}

TEST(PegChoice, PureSequenceNeedsThreeDistinctConsecutiveFaces) {
  EXPECT_TRUE(isPureSequence(Meld(Cards("5C 3D 4H").list())));
  EXPECT_FALSE(isPureSequence(Meld(Cards("4C 5D").list())));
  EXPECT_FALSE(isPureSequence(Meld(Cards("4C 5D 5H 6S").list())));
  EXPECT_FALSE(isPureSequence(Meld(Cards("QC KD AH").list())));
  EXPECT_FALSE(isPureSequence(Meld(Cards("AD 5H 2C 6S 3D 7C").list()))) << "two runs are not one";
  EXPECT_TRUE(isPureSequence(Meld(Cards("6C 2D 4H 3S 5D").list())));
}

// The plain test of dealt faces against the run search it stands in for, over random lists
// of near faces (repeats, a card twice) and records whose rank is not their face.
TEST(PegChoice, PureSequenceAgreesWithTheRunSearch) {
  auto bySearch = [](const Meld& meld) {
    CardList copy = meld.getAllCards();
    for (const Meld& run : Rummy().getPureSequences(copy))
      if (run.getCardCount() == meld.getCardCount()) return true;
    return false;
  };
  Random random(5);
  const std::span<const Card> pack = everyCard();
  Card oddRank = test::card("7D");
  oddRank.mRank = 5;
  for (int trial = 0; trial < 3000; ++trial) {
    CardList cards;
    const int length = 1 + random.below(7);
    const int low = random.below(8);
    for (int i = 0; i < length; ++i)
      cards.push_back(&pack[static_cast<std::size_t>(random.below(4) * 13 + low + random.below(6))]);
    if (trial % 10 == 0) cards.insert(cards.begin() + random.below(static_cast<int>(cards.size()) + 1), &oddRank);
    const Meld meld(cards);
    ASSERT_EQ(isPureSequence(meld), bySearch(meld)) << notationOf(cards);
  }
}

}  // namespace
}  // namespace ft
