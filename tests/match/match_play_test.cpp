// The play in the match value as tables: a pile and two hands, the lays, every event in order.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace ft::test {
namespace {

// Checks how one lay unfolds into events: the card laid, its scores, any Go, the last card's
// point, and the end of the count, the play or the match. Each test builds a state in mid-play
// with playState, applies word moves through play() or applyMove, and compares both the events in
// order and the state left behind. The rows cover who lays next, who leads a new count, which
// moves are refused, and where a winning score cuts the rest off. The last test reads the marks on
// the events themselves, which the text lines of the others are not used to check.
constexpr Side YOU = Side::You;
constexpr Side AI = Side::Computer;

// The setup's values are, in order, the dealer, the side on turn, your hand, the computer's hand,
// the pile and who laid its last card. The starter is left at its default. The turn is compared
// once, after the row's last move.
struct PlayRow {
  const char* name;
  PlaySetup setup;
  std::vector<std::string> moves;
  std::vector<std::string> events;
  std::optional<Side> turnAfter;
};

TEST(MatchPlay, LaysScoreAndTheTurnRuleDecidesWhatFollows) {
  // After a finished count the side that did not lay last leads, if it still has cards; otherwise
  // the same side goes on. In the second row KS QH 9C make 29 and your 5 and 6 don't fit, so you
  // say Go and the count closes although the computer's 2D would make 31. In the third the
  // computer can't add a ten to 24, but your 2D still fits, so you lay it for 26 and take the
  // point.
  const PlayRow rows[] = {
      {"a fifteen for the computer's own choice, then your turn",
       {AI, AI, "8D 3C", "5H 9C", "10S", YOU},
       {"lay AI"},
       {"laid AI 5H count 15", "score AI 2 15 for total 2 (10S 5H)"},
       YOU},
      {"you cannot lay after the computer's card: Go at once, though it could lay the 2 for 31",
       {YOU, AI, "5H 6D", "9C 2D", "KS QH", YOU},
       {"lay AI 9C"},
       {"laid AI 9C count 29", "go YOU", "score AI 1 last card total 1 (9C)", "count over"},
       YOU},
      {"the computer is stuck after your card: it says Go once, you lay on and take the point",
       {YOU, YOU, "5C 2D", "KH QC", "KS 9H", AI},
       {"lay YOU 5C", "lay YOU 2D"},
       {"laid YOU 5C count 24", "go AI", "laid YOU 2D count 26", "score YOU 1 last card total 1 (2D)",
        "count over"},
       AI},
      {"thirty-one scores two and no Go point; the side that did not lay it leads",
       {AI, YOU, "6D 3C", "4H 8S", "KS QH 5C", AI},
       {"lay YOU 6D"},
       {"laid YOU 6D count 31", "score YOU 2 thirty one total 2 (KS QH 5C 6D)", "count over"},
       AI},
      {"thirty-one by the computer when you are out: it leads the next count too",
       {YOU, AI, "", "AC 3D 9H", "KS QH 2C", YOU},
       {"lay AI 9H", "lay AI AC"},
       {"laid AI 9H count 31", "score AI 2 thirty one total 2 (KS QH 2C 9H)", "count over",
        "laid AI AC count 1"},
       AI},
      {"a pair, then three of a kind on it",
       {YOU, AI, "7D 4S", "7H 2C", "7S", YOU},
       {"lay AI 7H", "lay YOU 7D"},
       {"laid AI 7H count 14", "score AI 2 pair total 2 (7H 7S)", "laid YOU 7D count 21",
        "score YOU 6 3 of a kind total 6 (7D 7H 7S)"},
       AI},
      {"a run laid out of order scores before the fifteen it makes",
       {YOU, AI, "9D", "5C KD", "4S 6H", YOU},
       {"lay AI 5C"},
       {"laid AI 5C count 15", "score AI 3 RUN total 3 (4S 6H 5C)", "score AI 2 15 for total 5 (4S 6H 5C)"},
       YOU},
      {"the computer out of cards: you lay on alone and say Go when nothing fits",
       {AI, YOU, "9C 8D 6S", "", "KS", AI},
       {"lay YOU 9C", "lay YOU 8D"},
       {"laid YOU 9C count 19", "laid YOU 8D count 27", "go YOU", "score YOU 1 last card total 1 (8D)",
        "count over"},
       YOU},
  };
  for (const PlayRow& r : rows) {
    MatchState s = playState(r.setup);
    EXPECT_EQ(play(s, r.moves), r.events) << r.name;
    EXPECT_EQ(s.mTurn, r.turnAfter) << r.name;
  }
}

TEST(MatchPlay, TheLastCardsPointComesBetweenACardsTwoScores) {
  // Your hand is empty and the 5H is the computer's last card, so this lay ends the play. On 5S 5C
  // it makes both three of a kind and 15, and the last card's point falls between them: 6, then 7,
  // then 9.
  MatchState s = playState({YOU, AI, "", "5H", "5S 5C", YOU});
  s.mYourLaid = cardsOf("KS QH 5S 5C");
  s.mComputersLaid = cardsOf("AC 2D 3H");
  std::vector<std::string> lines = play(s, {"lay AI 5H"});
  // Keeps the lines up to the first of the show and drops the show's scores. The smaller size is
  // taken because resize would pad a shorter list with empty strings.
  lines.resize(std::min<std::size_t>(lines.size(), 6));
  EXPECT_EQ(lines, (std::vector<std::string>{"laid AI 5H count 15", "score AI 6 3 of a kind total 6 (5H 5C 5S)",
                                             "score AI 1 last card total 7 (5H)",
                                             "score AI 2 15 for total 9 (5S 5C 5H)", "play over",
                                             "show AI hand AC 2D 3H 5H KD"}));
}

TEST(MatchPlay, AClearedCountStartsAfreshWithNoGoSaid) {
  // 19 and the 5C make 24, where even the computer's 8C goes past 31. After your 2D the count is
  // 26 and your 9S doesn't fit either, so both sides have said Go and the count closes.
  MatchState s = playState({YOU, YOU, "5C 2D 9S", "KH QC 8C", "KS 9H", AI});
  EXPECT_EQ(play(s, {"lay YOU 5C", "lay YOU 2D"}),
            (std::vector<std::string>{"laid YOU 5C count 24", "go AI", "laid YOU 2D count 26", "go YOU",
                                      "score YOU 1 last card total 1 (2D)", "count over"}));
  EXPECT_TRUE(s.mPile.empty());
  EXPECT_EQ(s.mCount, 0);
  EXPECT_FALSE(s.mFirstGo.has_value());
  // A flag left over from the old count would silence the computer's Go below.
  EXPECT_FALSE(s.mYouSaidGo || s.mComputerSaidGo);
  // The computer said Go first, so it leads; its next Go is news in the new count.
  EXPECT_EQ(s.mTurn, AI);
  // The new count runs 10, 19, 29, and the 8C still held would make 37. You have no cards left by
  // then, so no Go is said for you.
  EXPECT_EQ(play(s, {"lay AI KH", "lay YOU 9S", "lay AI QC"}),
            (std::vector<std::string>{"laid AI KH count 10", "laid YOU 9S count 19", "laid AI QC count 29", "go AI",
                                      "score AI 1 last card total 1 (QC)", "count over"}));
}

TEST(MatchPlay, AMoveTheStateDoesNotTakeChangesNothing) {
  struct Row {
    const char* name;
    PlaySetup setup;
    const char* move;
  };
  // Most rows name a card that is really held, so it is the turn, the count or the phase that
  // refuses it. For the count, KS QH 8C make 28 and the 5C would make 33.
  const Row rows[] = {
      {"a card you do not hold", {AI, YOU, "5C", "KH", "", AI}, "lay YOU 6C"},
      {"out of turn", {AI, AI, "5C", "KH", "", YOU}, "lay YOU 5C"},
      {"the computer's card out of its turn", {AI, YOU, "5C", "KH", "", AI}, "lay AI KH"},
      {"past 31", {AI, YOU, "5C 2D", "KH", "KS QH 8C", AI}, "lay YOU 5C"},
      {"an OK with no dialog up", {AI, YOU, "5C", "KH", "", AI}, "ack"},
      {"a discard in the play", {AI, YOU, "5C 2D", "KH", "", AI}, "discard 5C 2D"},
      {"a cut pick in the play", {AI, YOU, "5C", "KH", "", AI}, "cut YOU 0"},
  };
  for (const Row& r : rows) {
    MatchState s = playState(r.setup);
    // Taken before the move, so the comparison also catches a refusal that comes only after part
    // of the state has changed.
    const MatchState before = s;
    EXPECT_TRUE(applyMove(s, moveOf(s, r.move)).empty()) << r.name;
    EXPECT_EQ(s, before) << r.name;
  }
}

TEST(MatchPlay, TheFirstScoreToReach121EndsTheMatchThere) {
  MatchState s = playState({AI, YOU, "5C 9D", "KD", "4S 6H", AI});
  // The 5C completes 4-5-6 for three points, 119 to 122, and also makes the count 15. The back peg
  // moves up to the old front, 119.
  s.mYourPegs = {119, 117};
  // The run takes you to 122: the fifteen of the same card, the turn and the rest never come.
  EXPECT_EQ(play(s, {"lay YOU 5C"}),
            (std::vector<std::string>{"laid YOU 5C count 15", "score YOU 3 RUN total 122 (4S 6H 5C)", "match over YOU"}));
  EXPECT_EQ(s.mPhase, MatchPhase::Over);
  EXPECT_EQ(s.mWinner, YOU);
  EXPECT_EQ(s.mYourPegs, (Pegs{122, 119}));
  EXPECT_FALSE(s.mTurn.has_value());
  EXPECT_FALSE(computersLay(s).has_value());
  const MatchState over = s;
  // The 9D and the KD are still in the hands, so it is the end of the match that refuses them.
  for (const char* move : {"lay YOU 9D", "lay AI KD", "ack"}) EXPECT_TRUE(applyMove(s, moveOf(s, move)).empty());
  EXPECT_EQ(s, over);
}

}  // namespace
}  // namespace ft::test

namespace ft::test {
namespace {

// What the table shows at the turn change, marked on the events: the turn rule's answer on the
// Laid event (there even when a later score of the card ends the match first), which score is
// the Go point, and which score wins.
TEST(MatchPlay, TheEventsMarkTheTurnRulesAnswerTheGoPointAndTheWinningScore) {
  struct Row {
    const char* name;
    PlaySetup setup;
    const char* move;
    // Put on both of your pegs, so a row can start just short of 121.
    std::int32_t yourScore;
    PlayNext next;
    std::vector<std::string> goPoints;   // "reason total" of the scores marked as the Go point
    std::vector<std::string> winning;    // the same of the score marked as winning
  };
  // The turn rule looks at the cards and not at the score. In the thirty-one row the 6D takes 25
  // to 31: the pair makes 119 and the thirty-one 121, yet the Laid event still says the count is
  // over. In the last row 29 leaves no room for the 8D, so the Go point makes 121 and one score
  // carries both marks.
  const Row rows[] = {
      {"the computer lays next", {AI, YOU, "5C 2D", "KH", "9S", AI}, "lay YOU 5C", 0, PlayNext::ComputerLays, {}, {}},
      {"you lay on alone", {AI, YOU, "9C 8D", "", "KS", AI}, "lay YOU 8D", 0, PlayNext::YouLay, {}, {}},
      {"your Go after your own card: the Go point ends the count", {AI, YOU, "9C 8D", "", "KS QH", AI},
       "lay YOU 9C", 0, PlayNext::CountOverWithGoPoint, {"last card 1"}, {}},
      {"the play's last card", {AI, YOU, "2D", "", "KS QH", AI}, "lay YOU 2D", 0, PlayNext::PlayOver,
       {"last card 1"}, {}},
      {"thirty-one after the pair wins, before the count is over", {AI, YOU, "6D 3C", "4H", "KS 9H 6H", AI},
       "lay YOU 6D", 117, PlayNext::CountOver, {}, {"thirty one 121"}},
      {"the Go point wins", {AI, YOU, "9C 8D", "", "KS QH", AI}, "lay YOU 9C", 120,
       PlayNext::CountOverWithGoPoint, {"last card 121"}, {"last card 121"}},
  };
  for (const Row& r : rows) {
    MatchState s = playState(r.setup);
    s.mYourPegs = {r.yourScore, r.yourScore};
    const std::vector<MatchEvent> events = applyMove(s, moveOf(s, r.move));
    ASSERT_FALSE(events.empty()) << r.name;
    // The answer sits on the first event, ahead of the scores that may end the match.
    EXPECT_EQ(events.front().mKind, MatchEventKind::Laid) << r.name;
    EXPECT_EQ(events.front().mNext, r.next) << r.name;
    std::vector<std::string> goPoints, winning;
    for (const MatchEvent& e : events) {
      // On a score event mCount is the total after it, so the expected strings read "last card
      // 121" and not the points gained.
      const std::string said = e.mReason + " " + std::to_string(e.mCount);
      if (e.mIsGoPoint) goPoints.push_back(said);
      if (e.mWinsMatch) winning.push_back(said);
    }
    EXPECT_EQ(goPoints, r.goPoints) << r.name;
    EXPECT_EQ(winning, r.winning) << r.name;
  }
}

}  // namespace
}  // namespace ft::test
