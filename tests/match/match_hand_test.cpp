// The match value around the play: the cut, the discards and the starter, the show's order,
// and the deal passing on.
#include <gtest/gtest.h>

#include <algorithm>

#include "match_fixture.h"

namespace ft::test {
namespace {

// Plays the parts of a match around the lays: the cut, the discard, the show and the deal that
// follows. The tests drive a MatchState with short word moves, which play() turns into applyMove
// calls, and compare the event lines that come back before they look at the state's fields. A
// match either grows from startMatch or is set up in the middle by discardState and the MatchShow
// fixture. The state carries over from one play() call to the next, so within a test the order of
// the calls is part of what is tested.
constexpr Side YOU = Side::You;
constexpr Side AI = Side::Computer;

// Cuts a line at its first " (", so "score YOU 2 nibs total 2 (JS)" becomes "score YOU 2 nibs
// total 2". A line without a bracket stays whole. The show tests use it to compare points and
// totals without fixing which cards are named for each score.
std::vector<std::string> withoutCards(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    const auto open = line.find(" (");
    if (open != std::string::npos) line.erase(open);
  }
  return lines;
}

TEST(MatchCut, TheLowerCardHasTheFirstCribAndTheOtherSideIsOnTurn) {
  struct Row {
    const char* yours;
    const char* computers;
    Side dealer;
  };
  // Rank decides first, with the ace low and the jack above the ten although both count ten. On
  // equal ranks the suit decides: the 5C is below the 5S, and the 9D below the 9H.
  const Row rows[] = {
      {"3H", "7C", YOU}, {"KS", "AC", AI}, {"5C", "5S", YOU}, {"9H", "9D", AI}, {"AS", "2C", YOU}, {"JC", "10S", AI},
  };
  for (const Row& r : rows) {
    MatchState s = startMatch(1);
    // The spread is cut down to two cards, yours at index 0 and the computer's at index 1.
    s.mCut = cardsOf(std::string(r.yours) + " " + r.computers);
    const std::string name = std::string(r.yours) + " v " + r.computers;
    EXPECT_EQ(play(s, {"cut AI 0"}), std::vector<std::string>{}) << name << ": the person picks first";
    // The second "cut YOU 0" is out of turn and adds no line. Your card has left the spread by
    // then, so index 0 now names the computer's card.
    EXPECT_EQ(play(s, {"cut YOU 0", "cut YOU 0", "cut AI 0"}),
              (std::vector<std::string>{std::string("cut YOU ") + r.yours, std::string("cut AI ") + r.computers,
                                        std::string("first crib ") + sideName(r.dealer)}))
        << name;
    EXPECT_EQ(s.mDealer, r.dealer) << name;
    EXPECT_EQ(s.mTurn, otherSide(r.dealer)) << name;
    EXPECT_TRUE(s.mAwaitsAcknowledge) << name;
  }
}

TEST(MatchCut, TheCribDialogsOkDealsSixEachFromAFreshPackYoursFirst) {
  MatchState s = startMatch(7);
  EXPECT_EQ(s.mCut.size(), CUT_SIZE);
  // The cut spread is the front of the pack, so the pack must stay as it was while the cut goes
  // on.
  EXPECT_TRUE(std::equal(s.mCut.begin(), s.mCut.end(), s.mPack.begin()));
  play(s, {"cut YOU 4", "cut AI 11"});
  // Copied before the OK, because the deal replaces the pack and the check below needs the old
  // order.
  const std::vector<Card> cutPack = s.mPack;
  const std::vector<std::string> lines = play(s, {"ack"});
  ASSERT_EQ(lines.size(), 2 * HAND_SIZE);
  // The events follow the pack card by card: even places go to you and odd ones to the computer.
  // The hands checked further down are in rank order instead, so they can't be compared with the
  // pack by place.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], std::string(i % 2 == 0 ? "dealt YOU " : "dealt AI ") + cardNotation(s.mPack[i]));
  EXPECT_NE(s.mPack, cutPack);
  EXPECT_EQ(s.mPhase, MatchPhase::Discard);
  EXPECT_EQ(s.mHandNumber, 1);
  for (const auto* hand : {&s.mYourHand, &s.mComputersHand}) {
    EXPECT_EQ(hand->size(), HAND_SIZE);
    EXPECT_TRUE(std::is_sorted(hand->begin(), hand->end(),
                               [](const Card& a, const Card& b) { return a.mRank < b.mRank; }));
  }
}

// A hand dealt by hand: the starter is the pack's next card.
MatchState discardState(Side dealer, const char* yours, const char* computers, const char* starter) {
  MatchState s = startMatch(1);
  // startMatch leaves the cut's spread in place, and a state past the cut must not hold one.
  s.mCut.clear();
  s.mPhase = MatchPhase::Discard;
  s.mHandNumber = 1;
  s.mDealer = dealer;
  s.mTurn = otherSide(dealer);
  s.mYourHand = cardsOf(yours);
  s.mComputersHand = cardsOf(computers);
  // The pack holds the starter alone and nothing counts as dealt, so the next card drawn is the
  // one the test chose.
  s.mPack = cardsOf(starter);
  s.mDealt = 0;
  return s;
}

TEST(MatchDiscard, TheComputerThrowsItsLowestThenTheStarterAndAJacksTwoForTheDealer) {
  struct Row {
    const char* name;
    Side dealer;
    const char* computers;
    const char* starter;
    std::vector<std::string> events;
  };
  // You throw 4S 9C in each row. The computer's two are its lowest ranks, and on a tie the earlier
  // in hand order: from AS 2S 2H it throws AS 2S. The jack's two points follow the dealer and not
  // the side that threw, while a queen brings none.
  const Row rows[] = {
      {"a jack for the computer's crib", AI, "AS 2S 2H 7C 9D KH", "JH",
       {"crib YOU 4S 9C", "crib AI AS 2S", "starter JH", "score AI 2 nibs total 2 (JH)"}},
      {"a jack for your crib", YOU, "3D 3C 5H 5S QC KD", "JS",
       {"crib YOU 4S 9C", "crib AI 3D 3C", "starter JS", "score YOU 2 nibs total 2 (JS)"}},
      {"any other starter scores nothing here", AI, "2C 4D 6H 8S 10C QD", "QH",
       {"crib YOU 4S 9C", "crib AI 2C 4D", "starter QH"}},
  };
  for (const Row& r : rows) {
    MatchState s = discardState(r.dealer, "AC 2D 4S 6H 9C KC", r.computers, r.starter);
    EXPECT_EQ(play(s, {"discard 4S 9C"}), r.events) << r.name;
    EXPECT_EQ(s.mPhase, MatchPhase::Play) << r.name;
    EXPECT_EQ(s.mTurn, otherSide(r.dealer)) << r.name;
    EXPECT_EQ(s.mYourHand, cardsOf("AC 2D 6H KC")) << r.name;
    // This stops the test on a wrong size, since the lines below index four places. Your two cards
    // come first in the crib, then the computer's.
    ASSERT_EQ(s.mCrib.size(), 4u) << r.name;
    EXPECT_EQ(s.mCrib[0].mThrownBy, YOU);
    EXPECT_EQ(s.mCrib[1].mThrownBy, YOU);
    EXPECT_EQ(s.mCrib[2].mThrownBy, AI);
    EXPECT_EQ(s.mCrib[3].mThrownBy, AI);
  }
}

TEST(MatchDiscard, OnlyTwoDifferentCardsOfYourHandAreTaken) {
  // One card named twice, then a second card not in the hand, then a first card not in it. The
  // whole state is compared, so a card taken out before the refusal would show up.
  for (const char* move : {"discard 4S 4S", "discard 4S 5S", "discard 5S 9C"}) {
    MatchState s = discardState(AI, "AC 2D 4S 6H 9C KC", "AS 2S 2H 7C 9D KH", "JH");
    const MatchState before = s;
    EXPECT_TRUE(applyMove(s, moveOf(s, move)).empty()) << move;
    EXPECT_EQ(s, before) << move;
  }
}

TEST(MatchDiscard, NibsThatReaches121EndsTheMatchBeforeThePlay) {
  MatchState s = discardState(AI, "AC 2D 4S 6H 9C KC", "AS 2S 2H 7C 9D KH", "JD");
  // 120 and the jack's two make 122, so the match ends on the starter.
  s.mComputersPegs = {120, 118};
  EXPECT_EQ(play(s, {"discard AC 2D"}), (std::vector<std::string>{"crib YOU AC 2D", "crib AI AS 2S", "starter JD",
                                                                   "score AI 2 nibs total 122 (JD)", "match over AI"}));
  EXPECT_EQ(s.mWinner, AI);
  // You still hold the 4S, and as non-dealer you would have led, so it is the finished match that
  // refuses the lay.
  EXPECT_TRUE(applyMove(s, layMove(YOU, card("4S"))).empty());
}

// The play's last card, the three counts with an OK after each, and the next deal.
class MatchShow : public ::testing::Test {
 protected:
  // The 5C on the 6C makes 11, which scores nothing by itself, so the play ends with just the last
  // card's point.
  MatchState s = playState({AI, YOU, "5C", "", "6C", AI, "5H"});
  void SetUp() override {
    // Three of your cards are down and the 5C completes the four for the show. The computer has
    // laid its four and holds nothing, so your one lay ends the play.
    s.mYourLaid = cardsOf("5S 5D JH");
    s.mComputersLaid = cardsOf("AC 2D 9H KS");
    s.mCrib = {{card("3S"), YOU}, {card("8D"), YOU}, {card("10C"), AI}, {card("QH"), AI}};
  }
};

TEST_F(MatchShow, CountsTheNonDealerThenTheDealerThenTheCribEachWaitingForItsOk) {
  // Eight fifteens give 16, the four fives 12 and the jack of the starter's suit 1. The count
  // reports 29, while the running total is 30 because the last card's point came before it.
  EXPECT_EQ(withoutCards(play(s, {"lay YOU 5C"})),
            (std::vector<std::string>{"laid YOU 5C count 11", "score YOU 1 last card total 1", "play over",
                                      "show YOU hand 5S 5D JH 5C 5H", "score YOU 2 15 for total 3",
                                      "score YOU 2 15 for total 5", "score YOU 2 15 for total 7",
                                      "score YOU 2 15 for total 9", "score YOU 2 15 for total 11",
                                      "score YOU 2 15 for total 13", "score YOU 2 15 for total 15",
                                      "score YOU 2 15 for total 17", "score YOU 12 4 of a kind total 29",
                                      "score YOU 1 nobs total 30", "counted YOU hand 29"}));
  EXPECT_EQ(s.mPhase, MatchPhase::Show);
  EXPECT_FALSE(s.mTurn.has_value());
  EXPECT_TRUE(s.mAwaitsAcknowledge);
  EXPECT_TRUE(applyMove(s, layMove(YOU, card("5C"))).empty());

  EXPECT_EQ(withoutCards(play(s, {"ack"})),
            (std::vector<std::string>{"show AI hand AC 2D 9H KS 5H", "score AI 2 15 for total 2",
                                      "score AI 2 15 for total 4", "counted AI hand 4"}));
  EXPECT_EQ(withoutCards(play(s, {"ack"})),
            (std::vector<std::string>{"show AI crib 3S 8D 10C QH 5H", "score AI 2 15 for total 6",
                                      "score AI 2 15 for total 8", "counted AI crib 4"}));
  // Eleven for you (the last card, eight fifteens, the four of a kind and nobs), two for the
  // computer's hand and two for the crib.
  EXPECT_EQ(s.mAwards.size(), 15u);  // the hand's every score, the play's included

  const std::vector<std::string> next = play(s, {"ack"});
  ASSERT_FALSE(next.empty());
  EXPECT_EQ(next.front(), "hand over");
  EXPECT_EQ(next.size(), 1 + 2 * HAND_SIZE);
  EXPECT_EQ(s.mDealer, YOU);
  EXPECT_EQ(s.mTurn, AI);
  EXPECT_EQ(s.mHandNumber, 2);
  EXPECT_EQ(s.mPhase, MatchPhase::Discard);
  EXPECT_TRUE(s.mAwards.empty());
  EXPECT_TRUE(s.mCrib.empty() && s.mYourLaid.empty() && s.mComputersLaid.empty() && !s.mStarter);
  // The front peg has the score and the back peg the score before the latest award: nobs took you
  // from 29 to 30.
  EXPECT_EQ(s.mYourPegs, (Pegs{30, 29}));
  EXPECT_EQ(s.mComputersPegs, (Pegs{8, 6}));
}

TEST_F(MatchShow, AScorePast120StopsTheCountThereWithNoDialog) {
  // The last card makes 101, the fifteens 117 and the four fives 129, so nobs and the "counted"
  // line never come.
  s.mYourPegs = {100, 95};
  const std::vector<std::string> lines = withoutCards(play(s, {"lay YOU 5C"}));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "score YOU 12 4 of a kind total 129");
  EXPECT_EQ(lines.back(), "match over YOU");
  EXPECT_FALSE(s.mAwaitsAcknowledge);
  EXPECT_TRUE(play(s, {"ack"}).empty());
}


// A resumed show asks which count it was showing: the one after the counts before it.
TEST_F(MatchShow, EachCountOfTheShowIsNamedByTheCountsBeforeIt) {
  struct Row {
    std::int32_t before;
    Side side;
    bool crib;
    const char* cards;
  };
  // No card is laid in this test, so the 5C is added by hand to complete your four. The cards
  // given back don't include the starter.
  s.mYourLaid = cardsOf("5S 5D JH 5C");
  for (const Row& r : {Row{0, YOU, false, "5S 5D JH 5C"}, Row{1, AI, false, "AC 2D 9H KS"},
                       Row{2, AI, true, "3S 8D 10C QH"}}) {
    const ShowCount count = showCountAfter(s, r.before);
    EXPECT_EQ(count.mSide, r.side) << r.before;
    EXPECT_EQ(count.mIsCrib, r.crib) << r.before;
    EXPECT_EQ(count.mCards, cardsOf(r.cards)) << r.before;
  }
  // With you as dealer the order turns round: the computer's hand comes first and the crib is
  // yours.
  s.mDealer = YOU;
  EXPECT_EQ(showCountAfter(s, 0).mSide, AI) << "the non-dealer is counted first";
  EXPECT_EQ(showCountAfter(s, 2).mSide, YOU) << "the crib is the dealer's";
}

}  // namespace
}  // namespace ft::test
