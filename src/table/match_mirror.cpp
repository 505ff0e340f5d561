// GamePlayScript: the match value kept beside the table's own fields, and the places where
// the table has settled what the match decided at once, so that the two must agree.
#include <algorithm>
#include <iterator>
#include <string>

#include "cards/card_code.h"
#include "cards/deck.h"
#include "match/pack.h"
#include "platform/log.h"
#include "table/game_play_script.h"
#include "table/table_sides.h"
#include "table/table_trace.h"

namespace ft {

namespace {

// Each card is written with a space before it, so the text can be appended straight to a label
// such as "the pile:", and an empty list adds nothing.
std::string cardsText(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards) text += " " + cardText(&card);
  return text;
}

std::string cardsText(const CardList& cards) {
  std::string text;
  for (const Card* card : cards) text += " " + cardText(card);
  return text;
}

// Only the first difference is kept: the later ones follow from it.
void differ(std::optional<std::string>& kept, const std::string& what) {
  if (kept) return;
  kept = what;
  logLine("the match value differs: " + what);
}

// Equal means the same cards in the same order: 5 6 against 6 5 is a difference, and so is a null
// pointer on the table's side. The sizes are compared first so that one index serves both lists.
bool sameCards(const CardList& table, const std::vector<Card>& match) {
  if (table.size() != match.size()) return false;
  for (std::size_t i = 0; i < match.size(); ++i)
    if (!table[i] || !sameCard(*table[i], match[i])) return false;
  return true;
}

}  // namespace

// Plays one move on the match and sorts its events into the members that the table shows later at
// its own pace. False means that no events came of it; playAIPeg then puts a laid event of its own
// into mLayEvents.
bool GamePlayScript::applyToMatch(const MatchMove& move) {
  // The match ends at a jack's two when the starter is turned; the table's turn comes a moment
  // sooner than its nibs, so a first lay may still reach a match that is over.
  if (mMatch.isOver()) return false;
  // A refused move returns before applyMove, so the stored events and the saved file stay as the
  // last accepted move left them.
  if (!isMoveAllowed(mMatch, move)) {
    differ(mMatchDisagreement, "the match refused a move of " + std::string(sideName(move.mSide)) +
                                   cardsText(move.mCards) + " in phase " +
                                   std::to_string(static_cast<int>(mMatch.mPhase)));
    return false;
  }
  std::vector<MatchEvent> events = applyMove(mMatch, move);
  if (move.mKind == MatchMoveKind::Discard) {
    // Cleared first, so that a discard without a score does not leave an earlier hand's event
    // behind.
    mNibsEvent.reset();
    for (const MatchEvent& e : events)
      if (e.mKind == MatchEventKind::Scored) mNibsEvent = e;
  }
  // Moved into their places: nothing reads the events here after this.
  const auto counting = std::find_if(events.begin(), events.end(),
                                     [](const MatchEvent& e) { return e.mKind == MatchEventKind::ShowCounting; });
  // Without a ShowCounting event the earlier show events stay. With one, it becomes the front of
  // mShowEvents, which compareCountWithMatch relies on.
  if (counting != events.end())
    mShowEvents.assign(std::make_move_iterator(counting), std::make_move_iterator(events.end()));
  // For a lay that brings Laid, Scored, ShowCounting, Scored, the first two go here and the last
  // two to mShowEvents. When no count starts, counting is the end and the lay keeps them all.
  if (move.mKind == MatchMoveKind::Lay)
    mLayEvents.assign(std::make_move_iterator(events.begin()), std::make_move_iterator(counting));
  // Saved after each accepted move. saveMatch writes nothing once the match is over, so a winning
  // move leaves the previous save in place until showMatchResult drops it.
  saveMatch();
  // Moving the elements out does not shorten the vector, so this still tells whether the move
  // produced events.
  return !events.empty();
}

// Looks the card up by what it is, not by its scene object, and gives nullopt when the match's
// crib does not hold it.
std::optional<Side> GamePlayScript::cribThrower(const Card& card) const {
  for (const CribCard& thrown : mMatch.mCrib)
    if (sameCard(thrown.mCard, card)) return thrown.mThrownBy;
  return std::nullopt;
}

void GamePlayScript::compareCutWithMatch() {
  if (mCrib != playerOf(mMatch.mDealer)) differ(mMatchDisagreement, "the first crib");
  if (mWhoseTurn != playerOf(mMatch.mTurn)) differ(mMatchDisagreement, "the turn after the cut");
}

void GamePlayScript::compareDealWithMatch() {
  if (mMatch.isOver()) return;
  compareScoresWithMatch("the deal");
  if (mCrib != playerOf(mMatch.mDealer)) differ(mMatchDisagreement, "the dealer at the deal");
  if (mWhoseTurn != playerOf(mMatch.mTurn)) differ(mMatchDisagreement, "the turn at the deal");
  // A missing deck counts as a wrong size. Returning here lets the loop index both packs with the
  // same i.
  if (!mDeck || mDeck->mDeck.size() != mMatch.mPack.size()) {
    differ(mMatchDisagreement, "the pack's size");
    return;
  }
  // The table's deck holds codes and the match holds cards, so each code is decoded first; one
  // that gives no card is a difference too. The order counts, since both sides must draw the same
  // cards.
  for (std::size_t i = 0; i < mMatch.mPack.size(); ++i) {
    const std::optional<Card> card = cardFromCode(mDeck->mDeck[i]);
    if (!card || !sameCard(*card, mMatch.mPack[i])) {
      differ(mMatchDisagreement, "the pack at " + std::to_string(i));
      return;
    }
  }
}

void GamePlayScript::compareCribWithMatch() {
  if (mMatch.isOver()) return;
  if (mCribCards.size() != mMatch.mCrib.size()) {
    differ(mMatchDisagreement, "the crib's size");
    return;
  }
  // Compared slot by slot, so both sides must add the thrown cards in the same order.
  for (std::size_t i = 0; i < mCribCards.size(); ++i) {
    const Card* record = getCardComponent(mCribCards[i]);
    const CribCard& thrown = mMatch.mCrib[i];
    if (!record || !sameCard(*record, thrown.mCard)) differ(mMatchDisagreement, "the crib's card " + std::to_string(i));
  }
  if (!sameCards(getCardComponents(mAICards), mMatch.mComputersHand))
    differ(mMatchDisagreement, "the computer's kept hand:" + cardsText(getCardComponents(mAICards)) + " against" +
                                   cardsText(mMatch.mComputersHand));
}

void GamePlayScript::compareStarterWithMatch() {
  if (mMatch.isOver()) return;
  const Card* starter = getCardComponent(mOpenCard);
  if (!starter || !mMatch.mStarter || !sameCard(*starter, *mMatch.mStarter)) differ(mMatchDisagreement, "the starter");
}

// Valid only when the table has caught up with the match. movePegCardsAside therefore calls it
// after emptying the pile, zeroing the count and setting the turn, because the match clears a
// finished count earlier than the table does.
void GamePlayScript::comparePlayWithMatch() {
  if (mMatch.isOver()) return;
  if (mWhoseTurn != playerOf(mMatch.mTurn)) differ(mMatchDisagreement, "the turn in the play");
  if (mPegCount != mMatch.mCount) differ(mMatchDisagreement, "the count");
  if (!sameCards(mPegCards, mMatch.mPile))
    differ(mMatchDisagreement, "the pile:" + cardsText(mPegCards) + " against" + cardsText(mMatch.mPile));
  if (!sameCards(getCardComponents(mAICards), mMatch.mComputersHand)) differ(mMatchDisagreement, "the computer's hand");
  if (getCardComponents(mPlayerCards).size() != mMatch.mYourHand.size()) differ(mMatchDisagreement, "your hand");
  // Your hand is compared without regard to order, unlike the computer's: 5 9 K on the table
  // agrees with K 5 9 in the match. The size check above catches a card that only the match holds.
  for (const Card* card : getCardComponents(mPlayerCards)) {
    bool held = false;
    for (const Card& c : mMatch.mYourHand) held = held || (card && sameCard(*card, c));
    if (!held) differ(mMatchDisagreement, "your hand's " + cardText(card));
  }
}

void GamePlayScript::compareShowWithMatch() {
  compareScoresWithMatch("a count's dialog");
  if (mMatch.mCountsShown != playerCardsCounted) differ(mMatchDisagreement, "the counts of the show");
}

void GamePlayScript::compareCountWithMatch(std::int32_t player, bool cribCards) {
  // The empty test must come first, as the others read front().
  if (mShowEvents.empty() || mShowEvents.front().mKind != MatchEventKind::ShowCounting ||
      playerOf(mShowEvents.front().mSide) != player || mShowEvents.front().mIsCrib != cribCards)
    differ(mMatchDisagreement, "the count of the show");
}

void GamePlayScript::compareResultWithMatch() {
  compareScoresWithMatch("the end");
  // showMatchResult sets mMatchWinner just before this call; any value other than YOU is read as
  // the computer.
  if (mMatch.mWinner != (mMatchWinner == YOU ? Side::You : Side::Computer)) differ(mMatchDisagreement, "the winner");
}

// The match scores a move at once, while the table adds a laid card's points half a second or more
// later, so call this only when no score is still waiting to be shown. The table's scores come
// first in the text: "12-9 against 14-9" means your two points are missing on the table.
void GamePlayScript::compareScoresWithMatch(const char* where) {
  if (mPlayerScore != mMatch.scoreOf(Side::You) || mAIScore != mMatch.scoreOf(Side::Computer))
    differ(mMatchDisagreement, std::string("the scores at ") + where + ": " + std::to_string(mPlayerScore) + "-" +
                                   std::to_string(mAIScore) + " against " + std::to_string(mMatch.scoreOf(Side::You)) +
                                   "-" + std::to_string(mMatch.scoreOf(Side::Computer)));
}

}  // namespace ft
