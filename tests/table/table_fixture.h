// A headless game table at time 0 with a seeded shuffle, and the helpers its tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_code.h"
#include "cards/deck.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/trace.h"
#include "presentation/card_object.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "screens/quit_dialog.h"
#include "screens/victory_dialog.h"
#include "sim/auto_player.h"
#include "table/game_play_script.h"
#include "table/game_scene.h"

namespace ft::test {

// One expected trace line: its time in seconds and what follows the time.
using TimedEvent = std::pair<double, std::string>;

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { startTable(7); }

  // `settings`: stored before the table opens (as a player's choices would be).
  void startTable(std::uint64_t seed, const std::vector<std::pair<std::string, int>>& settings = {}) {
    mHarness.reset();
    sharedRandom().reseed(seed);
    mHarness = std::make_unique<Harness>(registerGameScene);
    for (const auto& [key, value] : settings) mHarness->app().settings().setInt(key, value);
    mHarness->load(GAME_SCENE);
    ASSERT_NE(GamePlayScript::mInstance, nullptr);
  }

  Harness& h() { return *mHarness; }
  GamePlayScript& table() { return *GamePlayScript::mInstance; }
  // A side's score set in the middle of a hand, as if it had stood there: the table's copy,
  // the match's pegs by as much (they may be ahead by scores not shown yet), and those scores
  // the match has given but the table has not shown, the first of them to reach 121 ending it.
  void setScore(Side side, std::int32_t score) {
    MatchState& m = table().mMatch;
    std::int32_t& shown = side == Side::You ? table().mPlayerScore : table().mAIScore;
    const std::int32_t by = score - shown;
    shown = score;
    m.pegsOf(side).mFront += by;
    m.pegsOf(side).mBack = m.pegsOf(side).mFront;
    for (std::vector<MatchEvent>* events : {&table().mLayEvents, &table().mShowEvents}) {
      for (std::size_t i = 0; i < events->size(); ++i) {
        MatchEvent& e = (*events)[i];
        if (e.mKind != MatchEventKind::Scored || e.mSide != side) continue;
        e.mCount += by;
        e.mWinsMatch = e.mCount >= MATCH_TARGET;
        if (!e.mWinsMatch) continue;
        events->resize(i + 1);
        m.mPhase = MatchPhase::Over;
        m.mWinner = side;
        m.mTurn.reset();
        break;
      }
    }
    if (table().mNibsEvent && table().mNibsEvent->mSide == side) {
      table().mNibsEvent->mCount += by;
      table().mNibsEvent->mWinsMatch = table().mNibsEvent->mCount >= MATCH_TARGET;
      if (table().mNibsEvent->mWinsMatch && m.mPhase == MatchPhase::Play && m.mAwards.size() == 1) {
        m.mPhase = MatchPhase::Over;
        m.mWinner = side;
        m.mTurn.reset();
      }
    }
  }
  void at(double s) { h().advanceTo(seconds(s)); }

  // A tap where the card shows, through hit testing, as a finger would.
  void tapCard(SceneObject* card) {
    ASSERT_NE(card, nullptr);
    AutoPlayer eyes(h().app(), 0);
    const std::optional<Vec2> point = eyes.visiblePoint(*card);
    ASSERT_TRUE(point.has_value()) << "card not visible";
    h().tapAt(*point);
  }
  void tapButton(const char* name) {
    SceneObject* button = h().find(name);
    ASSERT_NE(button, nullptr) << name;
    h().tap(*button);
  }
  SceneObject* dialogButton(SlideDialog* dialog, const char* name) { return dialog->panel()->findInTree(name); }

  // Rewrites a card's record, e.g. to fix the cut or a hand.
  static void setCard(SceneObject* card, const char* code) {
    Card& record = *cardRecord(card);
    const Card made = *cardFromCode(code);
    record.mSymbol = made.mSymbol;
    record.mFaceCard = made.mFaceCard;
    record.mValue = made.mValue;
    record.mFaceValue = made.mFaceValue;
    record.mRank = made.mRank;
    record.mDeck = made.mDeck;
  }

  // The table keeps the match as a value beside its records: after a test has rewritten
  // records (the cut, the hands, the crib, the deck's next codes), the match's cards are
  // rewritten alike, so that what the table reads from the match is what the test set.
  void rewriteMatchCards() {
    GamePlayScript& t = table();
    MatchState& m = t.mMatch;
    auto values = [](const CardObjects& list) {
      std::vector<Card> cards;
      for (SceneObject* card : list) {
        const Card& r = *cardRecord(card);
        cards.push_back(makeCard(r.mSymbol, r.mFaceCard, r.mDeck));
      }
      return cards;
    };
    if (m.mPhase == MatchPhase::Cut) {
      m.mCut = values(t.mCutToDealCards);
      return;
    }
    m.mYourHand = values(t.mPlayerCards);
    m.mComputersHand = values(t.mAICards);
    const std::vector<Card> crib = values(t.mCribCards);
    for (std::size_t i = 0; i < crib.size() && i < m.mCrib.size(); ++i) m.mCrib[i].mCard = crib[i];
    if (t.mOpenCard) m.mStarter = values({t.mOpenCard}).front();
    const auto top = static_cast<std::size_t>(t.mDeck->mDeckTopPtr);
    if (top == m.mDealt)
      for (std::size_t i = top; i < t.mDeck->mDeck.size() && i < m.mPack.size(); ++i)
        m.mPack[i] = *cardFromCode(t.mDeck->mDeck[i]);
  }

  // The player taps a cut card at `pick` and the crib dialog's OK at `ok`.
  void cutAndDeal(double pick, double ok) {
    at(pick);
    tapCard(table().mCutToDealCards[3]);
    at(ok);
    h().tap(*dialogButton(table().mCribDialog, "OkButton"));
  }

  std::size_t mark() const { return trace().lines().size(); }
  // The lines from index `from` on whose kind is one of kinds, as "<time> <kind> <details>".
  static std::vector<std::string> linesSince(std::size_t from, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    const auto& lines = trace().lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      const std::size_t sp = l.find(' ');
      const std::size_t sp2 = l.find(' ', sp + 1);
      const std::string kind = l.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
      for (const std::string& k : kinds)
        if (k == kind) out.push_back(l);
    }
    return out;
  }
  static std::vector<std::string> expected(const std::vector<TimedEvent>& table) {
    std::vector<std::string> out;
    for (const auto& [time, event] : table) out.push_back(Trace::formatTime(seconds(time)) + " " + event);
    return out;
  }
  static int count(const std::vector<std::string>& lines, const std::string& suffix) {
    int n = 0;
    for (const std::string& l : lines)
      if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) ++n;
    return n;
  }

  std::unique_ptr<Harness> mHarness;
};

}  // namespace ft::test
