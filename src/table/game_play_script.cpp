// GamePlayScript: registration, start-up, the back key, taps, sound, the next hand and the next match.
#include "table/game_play_script.h"

#include <algorithm>
#include <string>

#include "cards/deck.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "match/level.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "presentation/peg_board.h"
#include "presentation/scene_text.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "screens/left_handed.h"
#include "screens/quit_dialog.h"
#include "screens/victory_dialog.h"
#include "platform/single_instance.h"
#include "stats/statistics_recording.h"
#include "table/ad_hook.h"
#include "table/table_menu.h"
#include "table/hand_flow_times.h"
#include "save/match_store.h"
#include "table/table_trace.h"

namespace ft {

GamePlayScript* GamePlayScript::mInstance = nullptr;

GamePlayScript::GamePlayScript() = default;

MatchState GamePlayScript::blankMatch() {
  static const MatchState blank;
  return blank;
}

GamePlayScript::~GamePlayScript() {
  releaseSingleInstance(mInstance, *this, CardDropReceiver::mInstance, TableDialogHost::mInstance);
}

void GamePlayScript::onAwake() {
  mIsDuplicate = !claimSingleInstance(mInstance, *this, CardDropReceiver::mInstance, TableDialogHost::mInstance);
  if (mIsDuplicate) return;
  // The deck builds its first pack from the shared generator when the screen starts: the
  // match draws its packs from a copy in the same state, so both deal the same cards.
  const MatchOrigin origin = takeMatchOrigin();  // counted for a resumed table too, as a dealt one
  if (std::optional<MatchState>& saved = matchSaving().mToResume) {
    mMatch = std::move(*saved);
    saved.reset();
    mIsResumed = true;
  } else {
    mMatch = startMatch(sharedRandom());
    mMatch.mOrigin = origin;
  }
}

void GamePlayScript::onStart() {
  if (mIsDuplicate) return;
  mDeck = owner().get<Deck>();
  if (screen().hasApp()) mBackKey = &screen().input();
  mCribDialog = owner().get<CribDialog>();
  mVictoryDialog = owner().get<VictoryDialog>();
  mHandScoreDialog = owner().get<HandScoreDialog>();
  mQuitDialog = owner().get<QuitDialog>();
  if (SceneObject* board = mMainPanel ? mMainPanel->child("PegBoard") : nullptr) mPegBoard = board->get<PegBoard>();
  mAudioSource = &screen().sound();
  mAudioSource->setClips(mAudioClips);
  if (mMainPanel) {
    if (!mMainPanel->get<TapReceiver>()) mMainPanel->addComponent<TapReceiver>();
    mMainPanel->get<TapReceiver>()->onTap = [this](SceneObject& tapped) { onCardClick(&tapped); };
  }

  mCribCards.clear();
  mPlayerCards.clear();
  mAICards.clear();
  if (mConfirmButton && mMainPanel && screen().hasApp() && isLeftHanded(screen().app().settings()))
    moveToLeftHandedPlace(*mConfirmButton, mMainPanel->child("LeftHandedConfirmPlace"));
  if (mIsResumed) {
    resumeMatch();
    retrieveSoundSettings();
    return;
  }
  // The level first: the match is saved with the phase.
  retrieveLevelSetting();
  dealCardsToCutToDeal();
  setGameState(GameState::PICKMODE);
  retrieveSoundSettings();
}

void GamePlayScript::onFrame() {
  if (mBackKey && mBackKey->backWentDown()) onBack();
}

void GamePlayScript::onBack() {
  // The table menu lies over everything: the back key closes it first, then goes on as before.
  if (mMenu && mMenu->close()) return;
  if (mCribDialog && mCribDialog->isShowing) {
    setShown(mDialogBG, false);
    mCribDialog->onOK();
  } else if (mVictoryDialog && mVictoryDialog->isShowing) {
    // As its OK: hiding it alone would leave a finished match with nothing to tap.
    mVictoryDialog->onOK();
  } else if (mQuitDialog && mQuitDialog->isShowing) {
    setShown(mDialogBG, false);
    mQuitDialog->hide();
  } else if (mHandScoreDialog && mHandScoreDialog->isShowing) {
    setShown(mDialogBG, false);
    mHandScoreDialog->onOK();
  } else if (mQuitDialog && !isMatchOver()) {
    // A finished match has nothing left to quit; its result dialog is on its way or leaving.
    setShown(mDialogBG, true);
    mQuitDialog->show();
  }
}

void GamePlayScript::onCardClick(SceneObject* cardObject) {
  logLine("onCardClick: " + std::string(gameStateName(mGameState)));
  if (!cardObject) return;
  if (mGameState == GameState::PICKMODE && mWhoseTurn == YOU) {
    onPlayerPick(cardObject);
    disableAllCards(mCutToDealCards);
  }
  if (mGameState == GameState::CRIBMODE) {
    Card* card = getCardComponent(cardObject);
    // A tap on one of the player's crib cards before the confirmation takes it back into the hand.
    const bool inCrib = std::find(mCribCards.begin(), mCribCards.end(), cardObject) != mCribCards.end();
    if (card && card->mIsDraggable && inCrib && !mIsCribConfirmed && mCribCards.size() <= 2)
      moveCardToPlayerArea(cardObject);
    else if (card && card->mIsDraggable)
      addCardToCrib(cardObject);
  }
  if (mGameState == GameState::PEGMODE) addCardToPeg(cardObject);
}

void GamePlayScript::retrieveSoundSettings() {
  if (!screen().hasApp()) return;
  mIsSoundEnabled = screen().app().settings().getInt("sound", 1) != 0;
  screen().sound().setEnabled(mIsSoundEnabled);
}

// Read before the first deal, so every choice of the match is made at the same level.
void GamePlayScript::retrieveLevelSetting() {
  if (!screen().hasApp()) return;
  mMatch.mLevel = levelOfSetting(screen().app().settings().getInt(LEVEL_SETTING, settingOfLevel(Level::Easy)));
}

void GamePlayScript::playSound(int slot) {
  if (slot < 0 || slot > POINT_SCORE) return;
  if (static_cast<std::size_t>(slot) >= mAudioClips.size() || mAudioClips[slot].empty()) return;
  if (screen().now() < mQuietUntil) return;
  if (mAudioSource) mAudioSource->play(slot);
}

void GamePlayScript::createNewGame() {
  logLine("createNewGame");
  showInterstitial();
  if (mPegBoard) mPegBoard->startHand();

  for (CardObjects* list : {&mAICards, &mPlayerCards, &mCribCards, &mCutToDealCards, &mAIPegCards,
                            &mPlayerPegCards, &mPegObjects, &mCountedDealerCards})
    for (SceneObject* card : *list)
      if (card && !card->isDestroyed()) discardCard(*card);
  if (mOpenCard && !mOpenCard->isDestroyed()) discardCard(*mOpenCard);
  mOpenCard = nullptr;

  mAIPegCards.clear();
  mPlayerPegCards.clear();
  mAICards.clear();
  mPlayerCards.clear();
  mPegCards.clear();
  mPegObjects.clear();
  mCribCards.clear();
  mCutToDealCards.clear();
  mCountedDealerCards.clear();

  setGameState(GameState::CRIBMODE);
  if (mCribPanel) mCribPanel->setLocalPosition(mCribOriginalPosition);
  mPegCount = 0;
  playerCardsCounted = 0;

  const std::int32_t oldCrib = mCrib;
  mCrib = oldCrib == YOU ? AI : YOU;
  setTurn(oldCrib);

  setShown(mCribPanel, false);
  setShown(mPegCountPanel, false);
  FT_INVOKE(dealCards, hand_flow::NEXT_DEAL_AFTER);
}

void GamePlayScript::discardCard(SceneObject& card) {
  if (mDeck)
    mDeck->returnCard(card);
  else
    scene().destroy(card);
}

void GamePlayScript::showInterstitial() {
  mHands += 1;
  if (mHands % 2 == 0 && adControllerExists()) {
    logLine("showInterstitial: hand " + std::to_string(mHands));
    mHands = 0;
    showAdInterstitial();
  }
}

void GamePlayScript::createNewMatch() {
  // The fanfare plays out first: the table's screen takes its sound with it.
  if (screen().now() < mQuietUntil) {
    FT_INVOKE(createNewMatch, toSeconds(mQuietUntil - screen().now()));
    return;
  }
  if (screen().hasApp()) screen().app().loadScreen(screen().name());
}

void GamePlayScript::quitGame() {
  // The player gave the match up.
  dropSavedMatch();
  if (screen().hasApp()) screen().app().loadScreen("TitleScene");
}

void GamePlayScript::setGameState(GameState state) {
  const bool changed = state != mGameState || !mPhaseTraced;
  mGameState = state;
  mPhaseTraced = true;
  if (changed) trace().event("phase", gameStateName(state));
  if (changed) saveMatch();
}

}  // namespace ft
