// GamePlayScript: the match saved as it goes, and a table opened at a saved match: every card
// where the match has it, the scores, the dealer, the turn and the dialog that waits.
#include <algorithm>
#include <string>

#include "cards/card_code.h"
#include "cards/deck.h"
#include "match/match_json.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "presentation/peg_board.h"
#include "presentation/scene_text.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "table/game_play_script.h"
#include "table/hand_flow_times.h"
#include "save/match_store.h"
#include "rules/show_scoring.h"
#include "table/table_places.h"
#include "table/table_sides.h"
#include "table/table_trace.h"

namespace ft {

namespace {

using namespace table_places;

// Where the resumed cards lie: as the deal, the confirmation and the play leave them.
// The hands are spread again before the turn is given: a lay must find them in place.
constexpr double RESUMED_TURN_AT = 1.0;
constexpr double RESUMED_DIALOG_AT = 0.8;

GameState tablePhaseOf(const MatchState& m) {
  switch (m.mPhase) {
    case MatchPhase::Cut: return m.mAwaitsAcknowledge ? GameState::CRIBMODE : GameState::PICKMODE;
    case MatchPhase::Discard: return GameState::CRIBMODE;
    case MatchPhase::Play: return GameState::PEGMODE;
    default: return GameState::SHOWMODE;
  }
}

}  // namespace

void GamePlayScript::saveMatch() {
  if (!screen().hasApp() || mMatch.isOver()) return;
  if (std::optional<MatchStore> store = matchStoreOf(screen().app().settings())) store->save(mMatch);
}

void saveLiveMatch() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->saveMatch();
}

void GamePlayScript::dropSavedMatch() {
  if (screen().hasApp()) ft::dropSavedMatch(screen().app().settings());
}

void GamePlayScript::deckFromMatch() {
  if (!mDeck) return;
  mDeck->mDeck.clear();
  for (const Card& card : mMatch.mPack) mDeck->mDeck.push_back(cardCodeOf(card));
  mDeck->mDeckTopPtr = 0;
}

CardObjects GamePlayScript::dealFromMatch(std::size_t count) {
  CardObjects objects;
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* card = mDeck ? mDeck->getCard() : nullptr;
    if (!card) break;
    card->setActive(true);
    aimTapsAt(card, mMainPanel);
    objects.push_back(card);
  }
  return objects;
}

void GamePlayScript::resumeMatch() {
  const GameState phase = tablePhaseOf(mMatch);
  mCrib = playerOf(mMatch.mDealer);
  mPlayerScore = mMatch.scoreOf(Side::You);
  mAIScore = mMatch.scoreOf(Side::Computer);
  trace().event("resume", "hand " + std::to_string(mMatch.mHandNumber) + " dealer " + sideName(mCrib) + " YOU " +
                              std::to_string(mPlayerScore) + " AI " + std::to_string(mAIScore) + " " +
                              std::string(gameStateName(phase)));
  deckFromMatch();
  if (mPegBoard) {
    for (Side side : {Side::You, Side::Computer}) {
      std::int32_t handPoints = 0;
      for (const MatchScore& award : mMatch.mAwards)
        if (award.mSide == side) handPoints += award.mPoints;
      mPegBoard->place(side, mMatch.pegsOf(side), handPoints);
    }
  }
  switch (mMatch.mPhase) {
    case MatchPhase::Cut: resumeCut(); return;
    case MatchPhase::Discard:
      // The saved hand is dealt again as it was: no card of it has left the hands yet.
      setGameState(GameState::CRIBMODE);
      setTurn(playerOf(mMatch.mTurn));
      FT_INVOKE(dealCards, hand_flow::NEXT_DEAL_AFTER);
      return;
    case MatchPhase::Play: resumePlay(); return;
    case MatchPhase::Show: resumeShow(); return;
    case MatchPhase::Over: return;
  }
}

// The fan of the cut again, without the cards picked: those lie at their places.
void GamePlayScript::resumeCut() {
  dealCardsToCutToDeal();
  setGameState(GameState::PICKMODE);
  for (auto [pick, place, field] : {std::tuple{mMatch.mYourCut, mYourPick, &mPlayerPickedCard},
                                    std::tuple{mMatch.mComputersCut, mDealerPick, &mDealerPickedCard}}) {
    if (!pick) continue;
    SceneObject* card = getCardObject(&*pick, mCutToDealCards);
    if (!card) continue;
    *field = card;
    mCutToDealCards.erase(std::find(mCutToDealCards.begin(), mCutToDealCards.end(), card));
    if (place) card->setLocalPosition(place->localPosition());
    rotateCard(card);
  }
  if (mMatch.mAwaitsAcknowledge) {
    setGameState(GameState::CRIBMODE);
    FT_INVOKE(decideWhoGetsTheFirstCrib, hand_flow::CUT_DECIDED_AFTER);
  } else if (mMatch.mTurn == Side::Computer) {
    setTurn(AI);
    FT_INVOKE(aiPick, hand_flow::COMPUTER_PICKS_AFTER);
  } else {
    setTurn(YOU);
  }
}

// From the confirmation on: the crib aside, the starter turned, the laid cards on the pile or
// aside, what each side still holds.
void GamePlayScript::resumePlay() {
  const bool show = mMatch.mPhase == MatchPhase::Show;
  const CardObjects dealt = dealFromMatch(mMatch.mDealt);
  const auto objectOf = [&](const Card& card) { return getCardObject(&card, dealt); };
  mIsCribConfirmed = true;

  // The crib, face down under its panel, set aside.
  const Vec3 c = mCribPanel->localPosition();
  mCribOriginalPosition = c;
  for (const CribCard& thrown : mMatch.mCrib) {
    SceneObject* card = objectOf(thrown.mCard);
    if (!card) continue;
    const std::size_t k = mCribCards.size();
    card->setParent(*mCribPanel, false);
    card->setScale(CARD_ZOOM_LEVEL);
    card->setDepth(CRIB_DEPTH + static_cast<int>(k));
    card->setLocalPosition({c.x + CRIB_SLOT_X + CRIB_SLOT_SPACING * static_cast<float>(k), c.y, c.z});
    card->setEulerAngles({0, 180, 0});
    if (mDeck) mDeck->turnFaceDown(*card);
    mCribCards.push_back(card);
  }
  setShown(mYourCrib, false);
  setShown(mAICrib, false);
  setShown(mCribPanel, true);
  setShown(mCrib == YOU ? mYourCrib : mAICrib, true);
  if (mCribDialog && mCribDialog->mExitTarget) mCribPanel->setLocalPosition(mCribDialog->mExitTarget->localPosition());

  // The starter by the deck.
  if (mMatch.mStarter) {
    if (SceneObject* card = objectOf(*mMatch.mStarter)) {
      const Vec3 k = mDeckPosition->localPosition();
      card->setParent(*mDeckPosition, false);
      card->setScale(STARTER_SCALE);
      card->setDepth(STARTER_DEPTH);
      card->setLocalPosition({k.x + STARTER_OFFSET, k.y, k.z});
      if (Card* record = getCardComponent(card)) {
        record->mDepth = STARTER_DEPTH;
        record->mPlayLocation = card->localPosition();
      }
      mOpenCard = card;
    }
  }

  // The laid cards: this count's on the pile in order, the earlier ones aside, all face up.
  const SceneObject* exit = mCribDialog ? mCribDialog->mExitTarget : nullptr;
  const Vec3 p = mPegPanel->localPosition();
  for (Side side : {Side::You, Side::Computer}) {
    CardObjects& laid = side == Side::You ? mPlayerPegCards : mAIPegCards;
    for (const Card& card : mMatch.laidBy(side))
      if (SceneObject* object = objectOf(card)) {
        object->setParent(*mPegPanel, false);
        object->setScale(CARD_ZOOM_LEVEL);
        if (exit) object->setLocalPosition(exit->localPosition() - Vec3{CLEARED_LEFT_OF_EXIT, 0, 0});
        laid.push_back(object);
      }
  }
  if (!show) {
    for (const Card& card : mMatch.mPile)
      if (SceneObject* object = objectOf(card)) {
        const std::size_t n = mPegObjects.size();
        object->setDepth(PILE_DEPTH + static_cast<int>(n));
        object->setLocalPosition({p.x + PILE_SPACING * static_cast<float>(n), p.y, p.z});
        mPegObjects.push_back(object);
        mPegCards.push_back(getCardComponent(object));
      }
    mPegCount = mMatch.mCount;
    mFirstGo = playerOf(mMatch.mFirstGo);
    mLastCard = playerOf(mMatch.mLastLaid);
    mGoCount = (mMatch.mYouSaidGo ? GO_SAID : 0) + (mMatch.mComputerSaidGo ? GO_SAID : 0);
    if (mMatch.mYouSaidGo) {
      setShown(mPlayerGoLabel, true);
      setLabelText(mPlayerGoLabel, "You say Go");
    }
    if (mMatch.mComputerSaidGo) {
      setShown(mGoLabel, true);
      setLabelText(mGoLabel, "Opponent says Go");
    }
  }

  // What each side holds: the person's face up, the computer's face down.
  for (const Card& card : mMatch.mYourHand)
    if (SceneObject* object = objectOf(card)) mPlayerCards.push_back(object);
  for (const Card& card : mMatch.mComputersHand)
    if (SceneObject* object = objectOf(card)) {
      if (mDeck) mDeck->turnFaceDown(*object);
      object->setEulerAngles({0, 180, 0});
      mAICards.push_back(object);
    }

  // The records as the deal and the play leave them: the person's cards (held, laid or thrown)
  // and the starter are the player's, which is how a dropped card finds its way home; none can
  // be dragged until the turn says so.
  for (SceneObject* object : dealt)
    if (Card* record = getCardComponent(object)) {
      record->mIsPlayerCard = false;
      record->mIsDraggable = false;
    }
  const auto markYours = [this](SceneObject* object) {
    if (Card* record = getCardComponent(object)) record->mIsPlayerCard = true;
  };
  for (SceneObject* object : mPlayerCards) markYours(object);
  for (SceneObject* object : mPlayerPegCards) markYours(object);
  for (std::size_t i = 0; i < mCribCards.size() && i < mMatch.mCrib.size(); ++i)
    if (mMatch.mCrib[i].mThrownBy == Side::You) markYours(mCribCards[i]);
  markYours(mOpenCard);
  disableAllCards(mCribCards);

  showScorePanel();
  if (show) return;
  showPegPanel();
  setGameState(GameState::PEGMODE);
  hideTurnHint();
  // Whose turn it is, told (and acted on) once the hands are in place.
  mWhoseTurn = playerOf(mMatch.mTurn);
  FT_START(readjustCards, &mPlayerCards);
  FT_START(readjustAICards);
  FT_INVOKE(resumeTurn, RESUMED_TURN_AT);
}

void GamePlayScript::resumeTurn() {
  if (isMatchOver() || mGameState != GameState::PEGMODE) return;
  setTurn(playerOf(mMatch.mTurn));
  if (mWhoseTurn == AI) playAIPeg();
}

// The show with the count's dialog open: the hands back from the pile, the counted ones dealt
// back to the deck, the crib in the dealer's hand for its count.
void GamePlayScript::resumeShow() {
  resumePlay();
  setGameState(GameState::SHOWMODE);
  setTurn(NONE);
  mPlayerCards = mPlayerPegCards;
  mAICards = mAIPegCards;
  const std::int32_t nonDealer = mCrib == YOU ? AI : YOU;
  playerCardsCounted = mMatch.mCountsShown;
  // Counted hands are with the deck at once; their motion there follows.
  const auto dealBack = [this](const CardObjects& cards) {
    for (SceneObject* card : cards) card->setParent(*mDeckPosition, true);
    FT_START(dealBackToDeck, cards);
  };
  if (playerCardsCounted >= 2) dealBack(nonDealer == YOU ? mPlayerCards : mAICards);
  if (playerCardsCounted >= 3) {
    CardObjects& dealerHand = mCrib == YOU ? mPlayerCards : mAICards;
    mCountedDealerCards = dealerHand;
    dealBack(mCountedDealerCards);
    (mCrib == YOU ? mPlayerPegCards : mAIPegCards) = mCribCards;
    dealerHand = mCribCards;
    for (SceneObject* card : mCribCards) {
      card->setEulerAngles({0, 0, 0});
      if (mDeck) mDeck->turnFaceUp(*card);
    }
  }
  // A hand dealt back stays with the deck; the others are spread as the show spreads them.
  if (playerCardsCounted == 1 || mCrib == YOU) FT_START(readjustCards, &mPlayerCards);
  if (playerCardsCounted == 1 || mCrib == AI) FT_START(readjustAICards);
  disableAllCards(mPlayerCards);

  // The dialog of the count that was shown, with its points.
  const ShowCount shown = showCountAfter(mMatch, playerCardsCounted - 1);
  mHandPoints = 0;
  mPlayerPointMap.clear();
  if (mMatch.mStarter) {
    CardList refs;
    for (const Card& card : shown.mCards) refs.push_back(&card);
    for (const Award& award : countShow(refs, *mMatch.mStarter, shown.mIsCrib)) {
      mPlayerPointMap[award.mReason] = award.mPoints;
      mHandPoints += award.mPoints;
    }
  }
  FT_INVOKE(showResumedCount, RESUMED_DIALOG_AT);
}

void GamePlayScript::showResumedCount() {
  if (isMatchOver() || mGameState != GameState::SHOWMODE) return;
  const ShowCount shown = showCountAfter(mMatch, playerCardsCounted - 1);
  if (mHandScoreDialog) mHandScoreDialog->show(playerOf(shown.mSide), mHandPoints, mPlayerPointMap, shown.mIsCrib);
  setShown(mDialogBG, true);
}

}  // namespace ft
