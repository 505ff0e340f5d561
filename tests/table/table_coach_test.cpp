// The coach at the table, through taps on the real scene: the hint's throw and lay (from what the
// person may see, and changing nothing), the discard's prompt, a crib card taken back by a tap,
// and cards that cannot be laid drawn dimmed with the reason for a refused one.
#include <sstream>

#include "cards/card_notation.h"
#include "match/computer_choice.h"
#include "platform/components.h"
#include "play_fixture.h"
#include "presentation/scene_text.h"
#include "strategy/throw_choice.h"
#include "table/table_coach.h"

namespace ft::test {
namespace {

constexpr std::int32_t YOU = GamePlayScript::YOU;
constexpr std::int32_t AI = GamePlayScript::AI;
constexpr Vec3 LIFT{0, TableCoach::HINT_LIFT, 0};

std::vector<std::string> notations(const std::vector<SceneObject*>& cards) {
  std::vector<std::string> out;
  for (SceneObject* card : cards) out.push_back(cardNotation(*cardRecord(card)));
  std::sort(out.begin(), out.end());
  return out;
}

bool tinted(SceneObject* card) {
  SceneObject* tint = card->find("root/face/colorTint");
  return tint && tint->activeSelf();
}

float opacityOf(SceneObject* card) {
  const Opacity* opacity = card->get<Opacity>();
  return opacity ? opacity->alpha : 1.0f;
}

class Coach : public PlayTable {
 protected:
  TableCoach& coach() { return *table().mCoach; }
  SceneObject* hintButton() { return coach().hintButton(); }
  void tapHint() {
    ASSERT_TRUE(hintButton()->isActiveInHierarchy()) << "no hint offered at " << toSeconds(h().now());
    h().tap(*hintButton());
  }
  std::string prompt() {
    SceneObject* p = coach().mDiscardPrompt;
    return p->isActiveInHierarchy() ? labelText(p->findInTree("Text")) : "";
  }

  // The cut is fixed so that `dealer` has the crib; at 10.0 the six are in the hand and open.
  void toTheDiscard(std::int32_t dealer, const char* yours = nullptr) {
    at(1.0);
    SceneObject* pick = table().mCutToDealCards[5];
    setCard(pick, dealer == YOU ? "a,c, 0" : "k,h, 0");
    for (SceneObject* card : table().mCutToDealCards)
      if (card != pick) setCard(card, dealer == YOU ? "k,s, 0" : "2,c, 0");
    rewriteMatchCards();
    tapCard(pick);
    at(3.0);
    h().tap(*dialogButton(table().mCribDialog, "OkButton"));
    at(10.0);
    ASSERT_EQ(table().mCrib, dealer);
    if (!yours) return;
    std::istringstream words{std::string(yours)};
    std::size_t i = 0;
    for (std::string word; words >> word; ++i) setCard(table().mPlayerCards.at(i), codeOf(word.c_str()).c_str());
    rewriteMatchCards();
  }
};

// --- The hint at the discard ---

struct ThrowCase {
  const char* mWhat;
  std::int32_t mDealer;
  const char* mSix;       // in rank order
  const char* mThrow[2];  // sorted
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.mWhat; }

class HintedThrows : public Coach, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(HintedThrows, MarkTheTwoAndListTheThreeBestWithTheirExpectedPoints) {
  const ThrowCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(toTheDiscard(c.mDealer, c.mSix));
  const std::size_t from = mark();
  tapHint();
  EXPECT_EQ(notations(coach().markedCards()), (std::vector<std::string>{c.mThrow[0], c.mThrow[1]}));
  for (SceneObject* card : table().mPlayerCards) {
    const bool marked = tinted(card);
    EXPECT_EQ(marked, notations({card}).front() == c.mThrow[0] || notations({card}).front() == c.mThrow[1])
        << notations({card}).front();
    // A marked card stands above its place; the rest lie at theirs.
    const Vec3 place = cardRecord(card)->mPlayLocation;
    EXPECT_EQ(card->localPosition(), marked ? place + LIFT : place);
  }
  // The panel lists the three best from the person's seat, best first, with what each is worth.
  const MatchState& m = table().mMatch;
  const std::vector<ThrowOption> ranked =
      rankThrows(m.mYourHand, m.mDealer == Side::You ? CribOwner::Mine : CribOwner::Theirs);
  ASSERT_TRUE(coach().mHintPanel->isActiveInHierarchy());
  ASSERT_EQ(coach().mHintLines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string line = labelText(coach().mHintLines[i]);
    char value[16];
    std::snprintf(value, sizeof value, "%.1f expected", ranked[i].value());
    EXPECT_NE(line.find(value), std::string::npos) << line;
    EXPECT_GE(ranked[i].value(), i + 1 < 3 ? ranked[i + 1].value() : -100.0);
  }
  EXPECT_EQ(linesSince(from, {"hint"}).size(), 1u);
  EXPECT_NE(linesSince(from, {"hint"}).front().find(std::string("hint throw ")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, HintedThrows,
    ::testing::Values(
        // Three fives and the jack make fourteen before the starter: the odd two go, whose crib
        // it is; any other throw keeps eight at most.
        ThrowCase{"three fives and a jack, the computer's crib", AI, "2S 5C 5D 5H 8D JC", {"2S", "8D"}},
        ThrowCase{"three fives and a jack, your crib", YOU, "2S 5C 5D 5H 8D JC", {"2S", "8D"}},
        // A double run of four-five-six-six with two fifteens (twelve) keeps; the court cards go.
        ThrowCase{"a double run and two court cards", AI, "4H 5C 6D 6S QH KC", {"KC", "QH"}}));

TEST_F(Coach, TheHintedThrowIsHardsThrowFromThePersonsSeatWhateverTheComputerHolds) {
  for (std::uint64_t seed : {2u, 5u, 9u, 13u}) {
    SCOPED_TRACE(seed);
    startTable(seed);
    ASSERT_NO_FATAL_FAILURE(toTheDiscard(seed % 2 ? YOU : AI));
    const std::vector<Card> hard = throwAt(table().mMatch, Side::You, Level::Hard);
    tapHint();
    std::vector<std::string> want{cardNotation(hard[0]), cardNotation(hard[1])};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(notations(coach().markedCards()), want);
    const std::string first = labelText(coach().mHintLines[0]);

    // The computer's six and the rest of the pack are not the person's to see: the hint stays.
    MatchState& m = table().mMatch;
    for (std::size_t i = 0; i < m.mComputersHand.size() && m.mDealt + i < m.mPack.size(); ++i)
      std::swap(m.mComputersHand[i], m.mPack[m.mDealt + i]);
    tapHint();
    EXPECT_EQ(labelText(coach().mHintLines[0]), first);
    EXPECT_EQ(notations(coach().markedCards()), want);
  }
}

// --- The hint in the play ---

class HintedLays : public Coach, public ::testing::WithParamInterface<PlayDeal> {};

TEST_P(HintedLays, LiftHardsCardAndStayTheSameWhateverTheComputerHolds) {
  ASSERT_NO_FATAL_FAILURE(dealThePlay(GetParam()));
  // The person leads when the computer deals; otherwise the computer's lead comes first.
  at(GetParam().mDealer == AI ? PLAY_START + 0.1 : PLAY_START + 1.5);
  ASSERT_EQ(table().mWhoseTurn, YOU);
  const std::optional<Card> hard = ft::layAt(table().mMatch, Side::You, Level::Hard);
  ASSERT_TRUE(hard.has_value());
  const std::size_t from = mark();
  tapHint();
  ASSERT_EQ(coach().markedCards().size(), 1u);
  SceneObject* lifted = coach().markedCards().front();
  EXPECT_EQ(cardNotation(*cardRecord(lifted)), cardNotation(*hard));
  EXPECT_TRUE(tinted(lifted));
  EXPECT_EQ(lifted->localPosition(), cardRecord(lifted)->mPlayLocation + LIFT);
  ASSERT_EQ(linesSince(from, {"hint"}).size(), 1u);
  EXPECT_NE(linesSince(from, {"hint"}).at(0).find("hint lay " + cardNotation(*hard)), std::string::npos);

  // What the computer still holds is not the person's to see: changed, the hint is the same.
  MatchState& m = table().mMatch;
  const std::vector<Card> held = m.mComputersHand;
  for (std::size_t i = 0; i < m.mComputersHand.size() && m.mDealt + i < m.mPack.size(); ++i)
    std::swap(m.mComputersHand[i], m.mPack[m.mDealt + i]);
  ASSERT_NE(m.mComputersHand, held);
  tapHint();
  ASSERT_EQ(coach().markedCards().size(), 1u);
  EXPECT_EQ(cardNotation(*cardRecord(coach().markedCards().front())), cardNotation(*hard));
  m.mComputersHand = held;

  // Laying another card ends the hint: the lifted card is back in its place, unmarked.
  SceneObject* other = nullptr;
  for (SceneObject* card : table().mPlayerCards)
    if (card != lifted && cardRecord(card)->mIsDraggable) other = card;
  ASSERT_NE(other, nullptr);
  tapCard(other);
  h().advanceFrames(1);
  EXPECT_TRUE(coach().markedCards().empty());
  EXPECT_FALSE(tinted(lifted));
  EXPECT_EQ(lifted->localPosition(), cardRecord(lifted)->mPlayLocation);
}

INSTANTIATE_TEST_SUITE_P(Deals, HintedLays,
                         ::testing::Values(PlayDeal{AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"},
                                           PlayDeal{AI, "2C 3S 7D JH", "AH 4C 8S QD", "5D 6C 9C KS", "10D"},
                                           PlayDeal{YOU, "4H 5S 6C 9D", "2D 3C 10H KC", "AS 7C 8H QS", "JD"}));

// The whole of two hands at the Hard level, once with a hint tapped at every decision and once
// without: the computer's choices, every line of the table and the match are the same.
TEST_F(Coach, HintTapsChangeNeitherTheComputerNorTheMatch) {
  struct Run {
    std::vector<std::string> mLines;
    MatchState mMatch;
    int mHints = 0;
  };
  auto play = [&](bool hinting) {
    startTable(21);
    table().mMatch.mLevel = Level::Hard;
    AutoPlayer player(h().app(), 5);
    Run run;
    std::tuple<GameState, std::size_t, std::int32_t, std::int32_t, std::size_t> last{};
    while (h().now() < seconds(400) && table().mMatch.mHandNumber < 3 && !table().isMatchOver()) {
      const GamePlayScript& t = table();
      const auto moment = std::make_tuple(t.mGameState, t.mPegCards.size(), t.mWhoseTurn, t.mMatch.mHandNumber,
                                          t.mCribCards.size());
      if (hinting && coach().hintButton()->isActiveInHierarchy() && moment != last) {
        h().tap(*coach().hintButton());
        last = moment;
        ++run.mHints;
      }
      if (player.act()) {
        h().step();
        continue;
      }
      h().advanceFrames(1);
    }
    for (const std::string& line : trace().lines()) {
      const std::size_t sp = line.find(' ');
      const std::string kind = line.substr(sp + 1, line.find(' ', sp + 1) - sp - 1);
      if (kind != "hint" && kind != "press" && kind != "tap" && kind != "sound") run.mLines.push_back(line);
    }
    run.mMatch = table().mMatch;
    return run;
  };
  const Run plain = play(false);
  const Run hinted = play(true);
  EXPECT_EQ(plain.mHints, 0);
  EXPECT_GE(hinted.mHints, 4) << "a hint at each discard and at lays of the play";
  EXPECT_EQ(hinted.mMatch.mHandNumber, 3);
  EXPECT_EQ(plain.mLines, hinted.mLines);
  EXPECT_TRUE(plain.mMatch == hinted.mMatch);
}

// The coach brings the table up to date after each frame walk: taken away mid-match, it must
// leave nothing behind for later steps to call.
TEST_F(Coach, TheTableGoesOnWhenTheCoachIsTakenAway) {
  startTable(7);
  ASSERT_NO_FATAL_FAILURE(toTheDiscard(YOU));
  h().advanceFrames(1);
  ASSERT_TRUE(hintButton()->isActiveInHierarchy());
  SceneObject& coachObject = coach().owner();
  coachObject.scene().destroy(coachObject);
  h().advanceFrames(3);
  EXPECT_EQ(table().mCoach, nullptr);
  tapCard(table().mPlayerCards[0]);
  tapCard(table().mPlayerCards[0]);
  at(12.0);
  tapButton("ConfirmButton");
  at(20.0);
  EXPECT_EQ(table().mGameState, GameState::PEGMODE);
}

// --- The prompt, the take-back, dimmed cards ---

TEST_F(Coach, ThePromptNamesWhoseCribAndGoesOnceTwoAreChosen) {
  struct Case {
    std::int32_t mDealer;
    const char* mText;
  };
  for (const Case& c : {Case{YOU, "Choose 2 cards for your crib"}, Case{AI, "Choose 2 cards for the AI's crib"}}) {
    SCOPED_TRACE(c.mText);
    startTable(7);
    at(0.5);
    EXPECT_EQ(prompt(), "") << "not in the cut";
    ASSERT_NO_FATAL_FAILURE(toTheDiscard(c.mDealer));
    h().advanceFrames(1);
    EXPECT_EQ(prompt(), c.mText);
    SceneObject* first = table().mPlayerCards[0];
    tapCard(first);
    at(10.5);
    EXPECT_EQ(prompt(), c.mText) << "one chosen, one to go";
    tapCard(table().mPlayerCards[0]);
    at(11.0);
    EXPECT_EQ(prompt(), "");
    tapCard(first);  // taken back: one to choose again
    at(11.5);
    EXPECT_EQ(prompt(), c.mText);
    tapCard(table().mPlayerCards[0]);
    at(12.0);
    tapButton("ConfirmButton");
    at(12.5);
    EXPECT_EQ(prompt(), "");
  }
}

TEST_F(Coach, ATapOnACribCardTakesItBackToItsSlotAtTheHandsScale) {
  ASSERT_NO_FATAL_FAILURE(toTheDiscard(YOU));
  SceneObject* a = table().mPlayerCards[1];
  SceneObject* b = table().mPlayerCards[4];
  SceneObject* stays = table().mPlayerCards[2];
  const Vec3 homeA = cardRecord(a)->mPlayLocation;
  tapCard(a);
  at(10.5);
  tapCard(b);
  at(11.0);
  ASSERT_EQ(table().mCribCards, (CardObjects{a, b}));
  ASSERT_TRUE(table().mConfirmButton->activeSelf());
  EXPECT_NE(a->worldScale(), stays->worldScale()) << "the crib draws its cards smaller";

  tapCard(a);
  at(11.5);
  EXPECT_EQ(table().mCribCards, (CardObjects{b}));
  EXPECT_EQ(a->parent(), stays->parent());
  EXPECT_EQ(a->localPosition(), homeA);
  EXPECT_EQ(a->scale(), stays->scale());
  EXPECT_EQ(a->worldScale(), stays->worldScale());
  EXPECT_EQ(cardRecord(a)->mDepth, a->depth());
  EXPECT_FALSE(table().mConfirmButton->activeSelf());
  // The card left in the crib moves to the first slot; the one taken back can go in again.
  const Vec3 c = table().mCribPanel->localPosition();
  EXPECT_EQ(b->localPosition(), (Vec3{c.x + 260, c.y, c.z}));
  tapCard(a);
  at(12.0);
  EXPECT_EQ(table().mCribCards, (CardObjects{b, a}));
  EXPECT_TRUE(table().mConfirmButton->activeSelf());

  // Once confirmed the crib is closed: a tap takes nothing back.
  tapButton("ConfirmButton");
  at(12.2);
  tapCard(b);
  at(12.5);
  EXPECT_EQ(std::count(table().mCribCards.begin(), table().mCribCards.end(), b), 1);
  EXPECT_EQ(table().mPlayerCards.size(), 4u);
}

TEST_F(Coach, CardsThatWouldPassThirtyOneAreDimmedAndATapSaysWhy) {
  // You lead 9C; the computer's ten makes 19; your 3H makes 22; the computer cannot lay.
  ASSERT_NO_FATAL_FAILURE(dealThePlay({AI, "2S 3H 9C KH", "10C JS QC KD", "4C 6D 7H 8S", "5H"}));
  layAt(14.2, "9C");
  h().advanceFrames(1);
  for (SceneObject* card : table().mPlayerCards) EXPECT_EQ(opacityOf(card), 1.0f) << "the count is 9";
  at(16.6);
  ASSERT_EQ(table().mPegCount, 19);
  layAt(16.7, "3H");
  at(17.8);
  ASSERT_EQ(table().mWhoseTurn, YOU);
  ASSERT_EQ(table().mPegCount, 22);
  EXPECT_LT(opacityOf(handCard("KH")), 1.0f);
  EXPECT_EQ(opacityOf(handCard("2S")), 1.0f);
  EXPECT_FALSE(coach().mReason->isActiveInHierarchy());
  // Whatever else sets its opacity meanwhile, a card that cannot be laid is dimmed again the
  // next frame, and one that can stays whole.
  handCard("KH")->get<Opacity>()->alpha = 1.0f;
  h().advanceFrames(1);
  EXPECT_LT(opacityOf(handCard("KH")), 1.0f);
  EXPECT_EQ(opacityOf(handCard("2S")), 1.0f);

  SceneObject* king = handCard("KH");
  tapCard(king);
  EXPECT_TRUE(coach().mReason->isActiveInHierarchy());
  EXPECT_EQ(labelText(coach().mReason->findInTree("Text")), "The count would pass 31");
  EXPECT_EQ(handCard("KH"), king) << "refused, it stays in the hand";
  EXPECT_EQ(table().mPegCount, 22);
  at(17.8 + TableCoach::REASON_SECONDS - 0.1);
  EXPECT_TRUE(coach().mReason->isActiveInHierarchy());
  at(17.8 + TableCoach::REASON_SECONDS + 0.1);
  EXPECT_FALSE(coach().mReason->isActiveInHierarchy());

  // The one that fits is laid; the count ends and the king, whole again, leads the next.
  layAt(17.9 + TableCoach::REASON_SECONDS, "2S");
  at(22.0);
  EXPECT_EQ(opacityOf(king), 1.0f);
}

// With one card that the count lets down, the hint is that card, as the Hard level lays it.
TEST_F(Coach, AForcedLayIsHintedAsTheHardLevelLaysIt) {
  // You lead 9C; the computer's ten makes 19; your 3H makes 22: of 2S and KH only 2S fits.
  ASSERT_NO_FATAL_FAILURE(dealThePlay({AI, "2S 3H 9C KH", "10C JS QC KD", "4C 6D 7H 8S", "5H"}));
  layAt(14.2, "9C");
  at(16.6);
  layAt(16.7, "3H");
  at(17.8);
  ASSERT_EQ(table().mWhoseTurn, YOU);
  ASSERT_EQ(table().mPegCount, 22);
  const std::optional<Card> hard = ft::layAt(table().mMatch, Side::You, Level::Hard);
  ASSERT_TRUE(hard.has_value());
  EXPECT_EQ(cardNotation(*hard), "2S");
  const std::size_t from = mark();
  tapHint();
  ASSERT_EQ(coach().markedCards().size(), 1u);
  EXPECT_EQ(coach().markedCards().front(), handCard("2S"));
  ASSERT_EQ(linesSince(from, {"hint"}).size(), 1u);
  EXPECT_NE(linesSince(from, {"hint"}).at(0).find("hint lay 2S"), std::string::npos);
}

}  // namespace
}  // namespace ft::test
