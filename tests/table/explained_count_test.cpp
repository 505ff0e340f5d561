// The hand score dialog explains the count: one row per combination, in the order of the count,
// with its cards, its points and the running total as said; the counted cards beside them; and
// in the person's own hand's dialog the best throw of the deal. Played through taps.
#include <algorithm>
#include <cstdio>
#include <map>

#include "play_fixture.h"
#include "match/pack.h"
#include "platform/components.h"
#include "presentation/best_throw_line.h"
#include "presentation/scene_text.h"
#include "strategy/throw_choice.h"

namespace ft::test {
namespace {

constexpr std::int32_t AI = GamePlayScript::AI;
constexpr std::int32_t YOU = GamePlayScript::YOU;

// What a reader sees of one dialog.
struct SeenDialog {
  std::string mTitle;
  std::string mTotal;
  std::vector<std::string> mRows;  // each row's texts left to right, joined by blanks
  std::string mCounted;            // the counted hand's cards
  std::string mStarter;
  std::string mNote;
  // Where the counted cards' line and the starter's line begin and end, about their anchors.
  std::pair<float, float> mCountedSpan, mStarterSpan;
};

// The left edge of the leftmost text under an anchor and the right edge of the rightmost.
std::pair<float, float> spanUnder(const SceneObject* anchor) {
  std::pair<float, float> span{0, 0};
  bool any = false;
  if (anchor)
    for (std::size_t i = 0; i < anchor->childCount(); ++i) {
      const SceneObject* child = anchor->childAt(i);
      const Label* label = child->get<Label>();
      if (child->isDestroyed() || !child->activeSelf() || !label) continue;
      const float half = anchor->scene().textMeasurer().measure(label->text, label->fontSize).width / 2;
      const float x = child->localPosition().x;
      span = any ? std::pair<float, float>{std::min(span.first, x - half), std::max(span.second, x + half)}
                 : std::pair<float, float>{x - half, x + half};
      any = true;
    }
  return span;
}

// The texts under an anchor, row by row from the top, each row left to right.
std::vector<std::string> rowsUnder(const SceneObject* anchor) {
  std::map<float, std::vector<std::pair<float, std::string>>, std::greater<>> rows;
  if (anchor)
    for (const SceneObject* child : anchor->children()) {
      if (child->isDestroyed() || !child->activeSelf() || !child->get<Label>()) continue;
      rows[child->localPosition().y].emplace_back(child->localPosition().x, child->get<Label>()->text);
    }
  std::vector<std::string> out;
  for (auto& [y, texts] : rows) {
    std::sort(texts.begin(), texts.end());
    std::string line;
    for (const auto& [x, text] : texts) line += (line.empty() ? "" : " ") + text;
    out.push_back(line);
  }
  return out;
}

class ExplainedCount : public PlayTable {
 protected:
  // Plays the person's open cards as they open and closes each dialog of the show once read.
  std::vector<SeenDialog> playOutTheShow(std::size_t dialogs = 3) {
    std::vector<SeenDialog> seen;
    HandScoreDialog& d = *table().mHandScoreDialog;
    const double giveUp = toSeconds(h().now()) + 120;
    while (seen.size() < dialogs && toSeconds(h().now()) < giveUp && !table().isMatchOver()) {
      at(toSeconds(h().now()) + 0.05);
      if (d.isShowing && d.panel()->localPosition() == d.mEntryTarget->localPosition()) {
        seen.push_back(read(d));
        h().tap(*dialogButton(&d, "OkButton"));
        continue;
      }
      for (SceneObject* card : table().mPlayerCards)
        if (table().mGameState == GameState::PEGMODE && cardRecord(card)->mIsDraggable &&
            isCardInteractable(card)) {
          tapCard(card);
          break;
        }
    }
    return seen;
  }

  static SeenDialog read(const HandScoreDialog& d) {
    SeenDialog s;
    s.mTitle = labelText(d.mWhoseHandName);
    s.mTotal = labelText(d.mHandPoints);
    s.mRows = rowsUnder(d.mCountRows);
    const auto one = [](const SceneObject* anchor) {
      const std::vector<std::string> rows = rowsUnder(anchor);
      return rows.empty() ? std::string() : rows.front();
    };
    s.mCounted = one(d.mCountedCards);
    s.mStarter = one(d.mCountedStarter);
    s.mNote = labelText(d.mCountNote);
    s.mCountedSpan = spanUnder(d.mCountedCards);
    s.mStarterSpan = spanUnder(d.mCountedStarter);
    return s;
  }
};

struct CountCase {
  const char* mName;
  const char* mYours;
  const char* mStarter;
  const char* mAIs;
  const char* mCrib;
  const char* mTotal;
  std::vector<std::string> mRows;
};

// The person's hand, counted first (the computer deals): the rows as a reader sees them.
TEST_F(ExplainedCount, RowsAndRunningTotalsForATableOfHands) {
  const std::vector<CountCase> cases = {
      {"the 29", "5S 5D 5C JH", "5H", "9H 10S QC KD", "2D 3H 4S 6D", "29",
       {"+2 5♣ 5♦ 5♠ fifteen 2", "+2 5♥ 5♦ 5♠ fifteen 4", "+2 5♥ 5♣ 5♠ fifteen 6", "+2 J♥ 5♠ fifteen 8",
        "+2 5♥ 5♣ 5♦ fifteen 10", "+2 J♥ 5♦ fifteen 12", "+2 J♥ 5♣ fifteen 14", "+2 5♥ J♥ fifteen 16",
        "+12 5♠ 5♦ 5♣ 5♥ four of a kind is 28", "+1 J♥ nobs 29"}},
      {"nobs alone", "JD 2C 4H 8S", "KD", "9H 10S QC KC", "3D 3H 5S 6D", "1", {"+1 J♦ nobs 1"}},
      {"a flush of four", "2H 4H 6H 8H", "KC", "9C 10S QC KD", "3D 3S 5S 6D", "4",
       {"+4 2♥ 4♥ 6♥ 8♥ a flush is 4"}},
      {"runs with pairs", "3C 3D 4C 4D", "5H", "9H 10S QC KD", "2D 6H 7S 8D", "20",
       {"+2 5♥ 4♣ 3♦ 3♣ fifteen 2", "+2 5♥ 4♦ 3♦ 3♣ fifteen 4", "+3 3♣ 4♣ 5♥ a run of three is 7",
        "+3 3♦ 4♣ 5♥ a run of three is 10", "+3 3♣ 4♦ 5♥ a run of three is 13",
        "+3 3♦ 4♦ 5♥ a run of three is 16", "+2 3♣ 3♦ a pair is 18", "+2 4♦ 4♣ a pair is 20"}},
      {"nothing", "2C 4D 6H 8S", "QC", "9H 10S JC KD", "3D 3H 5S 7D", "0", {}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.mName);
    startTable(7);
    dealThePlay({AI, c.mYours, c.mAIs, c.mCrib, c.mStarter});
    const std::vector<SeenDialog> seen = playOutTheShow(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].mTitle, "Your Hand Score");
    EXPECT_EQ(seen[0].mTotal, c.mTotal);
    EXPECT_EQ(seen[0].mRows, c.mRows);
  }
}

// The rows keep the table's own order and awards: the scores of the count, as traced, one to a
// row, and the last running total is the dialog's total. The counted cards stand beside them.
TEST_F(ExplainedCount, EveryCountOfAShowAgreesWithItsScores) {
  dealThePlay({AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"});
  const std::size_t from = mark();
  const std::vector<SeenDialog> seen = playOutTheShow();
  ASSERT_EQ(seen.size(), 3u);
  std::vector<std::string> shows;
  std::vector<std::vector<std::string>> scores(1);
  bool inShow = false;
  for (const std::string& line : linesSince(from, {"show", "score", "dialog"})) {
    if (line.find(" show ") != std::string::npos && line.find(" dialog ") == std::string::npos) {
      inShow = true;
      shows.push_back(line);
    } else if (line.find(" dialog HandScoreDialog show") != std::string::npos) {
      inShow = false;
      scores.emplace_back();
    } else if (inShow && line.find(" score ") != std::string::npos) {
      scores.back().push_back(line);
    }
  }
  ASSERT_EQ(shows.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(shows[i]);
    ASSERT_EQ(seen[i].mRows.size(), scores[i].size());
    int total = 0;
    for (std::size_t r = 0; r < scores[i].size(); ++r) {
      // "<t> score AI 3 run total 11": the points, and the running total at the row's end.
      std::istringstream words(scores[i][r]);
      std::string time, kind, side;
      int points = 0;
      words >> time >> kind >> side >> points;
      total += points;
      const std::string& row = seen[i].mRows[r];
      EXPECT_EQ(row.substr(0, row.find(' ')), "+" + std::to_string(points));
      EXPECT_EQ(row.substr(row.rfind(' ') + 1), std::to_string(total));
    }
    EXPECT_EQ(seen[i].mTotal, std::to_string(total));
  }
  EXPECT_EQ(seen[0].mCounted, "10♠ 10♥ 5♣ 4♦");
  EXPECT_EQ(seen[1].mCounted, "9♥ J♠ Q♣ K♦");
  EXPECT_EQ(seen[2].mCounted, "3♣ 6♦ 7♥ 8♠");
  for (const SeenDialog& s : seen) EXPECT_EQ(s.mStarter, "Starter 2♥");
  // Both lines stand centred on their anchors, however wide their cards are written.
  for (const SeenDialog& s : seen) {
    EXPECT_LT(s.mCountedSpan.first, 0.0f);
    EXPECT_NEAR(s.mCountedSpan.first, -s.mCountedSpan.second, 0.01f) << s.mCounted;
    EXPECT_LT(s.mStarterSpan.first, 0.0f);
    EXPECT_NEAR(s.mStarterSpan.first, -s.mStarterSpan.second, 0.01f) << s.mStarter;
  }
}

// The best throw, weighed as the levels weigh theirs: over every split of the six, the kept
// four's average over the starters, plus the thrown pair's crib value in one's own crib and
// less it in the other's.
double throwValue(const std::vector<Card>& kept, const std::vector<Card>& six, const Card& a, const Card& b,
                  CribOwner owner) {
  const double crib = expectedCribPoints(a.mFaceValue, b.mFaceValue, owner);
  return averageHandPoints(kept, six) + (owner == CribOwner::Mine ? crib : -crib);
}

std::vector<Card> cardsOf(const char* notations) {
  std::istringstream words{std::string(notations)};
  std::vector<Card> cards;
  for (std::string word; words >> word;) cards.push_back(*parseCardNotation(word));
  return cards;
}

std::string oneDecimal(double v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// Only the person's own hand's dialog carries the line, and it names the best split of the six
// the person was dealt, with both values, whoever dealt.
TEST_F(ExplainedCount, TheBestThrowLineInThePersonsOwnHandOnly) {
  struct Deal {
    std::int32_t mDealer;
    const char* mYours;
    const char* mAIs;
    const char* mCrib;  // the person's two first
  };
  for (const Deal& deal : {Deal{AI, "10S 10H 5C 4D", "9H JS QC KD", "5H 6C 7H 8S"},
                           Deal{YOU, "KC QD 8S 2C", "AC AD 4C 5D", "5H 5S 9D 9C"}}) {
    SCOPED_TRACE(deal.mYours);
    startTable(7);
    dealThePlay({deal.mDealer, deal.mYours, deal.mAIs, deal.mCrib, "2H"});
    const std::vector<SeenDialog> seen = playOutTheShow();
    ASSERT_EQ(seen.size(), 3u);

    const std::vector<Card> kept = cardsOf(deal.mYours);
    const std::vector<Card> thrown = cardsOf(deal.mCrib);
    std::vector<Card> six = kept;
    six.push_back(thrown[0]);
    six.push_back(thrown[1]);
    const CribOwner owner = deal.mDealer == YOU ? CribOwner::Mine : CribOwner::Theirs;
    double best = -1e9;
    for (std::size_t i = 0; i < 6; ++i)
      for (std::size_t j = i + 1; j < 6; ++j) {
        std::vector<Card> four;
        for (std::size_t k = 0; k < 6; ++k)
          if (k != i && k != j) four.push_back(six[k]);
        best = std::max(best, throwValue(four, six, six[i], six[j], owner));
      }
    const double yours = throwValue(kept, six, thrown[0], thrown[1], owner);
    ASSERT_GT(best, yours + 0.05) << "the person's throw should not be the best of this deal";

    int withLine = 0;
    for (const SeenDialog& s : seen) {
      if (s.mTitle != "Your Hand Score") {
        EXPECT_EQ(s.mNote, "") << s.mTitle;
        continue;
      }
      ++withLine;
      const std::string prefix = "Best throw: ";
      const std::string tail = ", " + oneDecimal(best) + " expected; yours " + oneDecimal(yours);
      ASSERT_EQ(s.mNote.rfind(prefix, 0), 0u) << s.mNote;
      ASSERT_GE(s.mNote.size(), tail.size());
      EXPECT_EQ(s.mNote.substr(s.mNote.size() - tail.size()), tail) << s.mNote;
    }
    EXPECT_EQ(withLine, 1);
  }
}

// The same six cards however they are held give the same line; a throw as good as the best is
// named as the person threw it.
TEST(BestThrowLine, DependsOnlyOnTheSixAndWhoDealt) {
  const std::vector<Card> kept = cardsOf("10S 10H 5C 4D");
  const std::vector<Card> thrown = cardsOf("5H 6C");
  std::vector<Card> keptOtherOrder = {kept[3], kept[1], kept[0], kept[2]};
  const std::vector<Card> thrownOtherOrder = {thrown[1], thrown[0]};
  for (CribOwner owner : {CribOwner::Mine, CribOwner::Theirs}) {
    const auto a = reviewThrow(kept, thrown, owner);
    const auto b = reviewThrow(keptOtherOrder, thrownOtherOrder, owner);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(bestThrowLine(*a), bestThrowLine(*b));
  }
  EXPECT_NE(bestThrowLine(*reviewThrow(kept, thrown, CribOwner::Mine)),
            bestThrowLine(*reviewThrow(kept, thrown, CribOwner::Theirs)));
  // The best throw itself: the line names it, and both values agree.
  const auto best = reviewThrow(kept, thrown, CribOwner::Mine);
  std::vector<Card> bestKept;
  for (const Card& c : kept) bestKept.push_back(c);
  for (const Card& c : thrown) bestKept.push_back(c);
  bestKept.erase(std::remove_if(bestKept.begin(), bestKept.end(),
                                [&](const Card& c) { return sameCard(c, best->mBest[0]) || sameCard(c, best->mBest[1]); }),
                 bestKept.end());
  const auto again = reviewThrow(bestKept, best->mBest, CribOwner::Mine);
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(again->mYourValue, again->mBestValue);
  EXPECT_EQ(bestThrowLine(*again).substr(0, bestThrowLine(*best).find(',')),
            bestThrowLine(*best).substr(0, bestThrowLine(*best).find(',')));
  // Not six different cards: no line.
  EXPECT_FALSE(reviewThrow(cardsOf("10S 10S 5C 4D"), thrown, CribOwner::Mine));
  EXPECT_FALSE(reviewThrow(cardsOf("10S 5C 4D"), thrown, CribOwner::Mine));
}

}  // namespace
}  // namespace ft::test
