// GamePlayScript: the one controller of the game table, its fields and every operation by concern.
//
// The operations live in files by concern, one class:
//   table/game_play_script.cpp    registration, start-up, back key, taps, sound, new hand and match
//   table/cut_for_crib.cpp        the cut for the first crib
//   table/deal_and_crib.cpp       the deal and the discards to the crib
//   table/crib_aside.cpp          the confirmation, the AI's discard, the crib set aside, the starter
//   table/pegging_turns.cpp       the turn, the count, laying a card, the turn change, Go
//   table/pegging_count_end.cpp   the end of a count and of the play, the hand-over to the show
//   table/pegging_opponent.cpp    the AI's turn in the play (its choice: rules/pegging_choice.h)
//   table/pegging_scoring.cpp     the score of a laid card, the score update and its popup
//   table/hand_counting.cpp       the count of a hand or the crib
//   table/counting_order.cpp      the order of the show and the end of a hand
//   table/match_result.cpp        the first side to 121, the victory and defeat dialogs
//   table/card_motion.cpp         moves, turns and locks of card objects
//   table/hand_layout.cpp         sorting and spreading the hands
//   table/deck_gathering.cpp      gathering the cut and dealing counted cards back
//   table/card_lookup.cpp         card objects to records and back
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"
#include "input/card_drop_receiver.h"
#include "match/match.h"
#include "melds/meld.h"
#include "platform/behaviour.h"
#include "platform/sequence.h"
#include "platform/sound.h"
#include "platform/vec.h"
#include "screens/dialog_host.h"
#include "screens/sound_slots.h"
#include "stats/statistics.h"
#include "table/game_state.h"
#include "rules/reasons_map.h"

namespace ft {

class Deck;
class CribDialog;
class VictoryDialog;
class HandScoreDialog;
class QuitDialog;
class PegBoard;
class TableCoach;
class TableMenu;
class LayoutTypes;
class SceneObject;
class Input;

using CardObjects = std::vector<SceneObject*>;

class GamePlayScript : public Behaviour, public SoundSlots, public CardDropReceiver, public TableDialogHost {
 public:
  static constexpr std::int32_t AI = 0;
  static constexpr std::int32_t YOU = 1;
  static constexpr std::int32_t NONE = -1;
  static constexpr std::int32_t FIFTEEN = 15;
  static constexpr std::int32_t THIRTYONE = 31;


  // The registered live controller of the table; empty between tables.
  static GamePlayScript* mInstance;

  // What the cards' drag-and-drop and the dialogs ask of the table (table/table_receivers.cpp).
  void onCardDropped(SceneObject& card, bool inHandZone) override;
  void playDialogSound(int slot) override;
  SceneObject* dialogBackdrop() const override;
  bool isAnyDialogShowing() const override;
  const SceneObject* dialogOrigin() const override;
  void onCribDialogClosed() override;
  void onHandScoreDialogDone() override;
  void onQuitConfirmed() override;
  void onVictoryDialogClosed() override;

  GamePlayScript();
  ~GamePlayScript() override;

  // The type name "GamePlayScript" and the binder of its layout fields.
  static void registerLayoutType(LayoutTypes& types);

  // Registration and collaborators, found on the controller's own object at start.
  Deck* mDeck = nullptr;
  CribDialog* mCribDialog = nullptr;
  VictoryDialog* mVictoryDialog = nullptr;
  HandScoreDialog* mHandScoreDialog = nullptr;
  QuitDialog* mQuitDialog = nullptr;
  PegBoard* mPegBoard = nullptr;  // beside the table: found as MainPanel/PegBoard, when there is one
  // The hint and the table menu, when the layout has them; each registers itself at its start.
  TableCoach* mCoach = nullptr;
  TableMenu* mMenu = nullptr;

  // Places and objects of the table, bound by the layout.
  SceneObject* mDeckTarget = nullptr;
  SceneObject* mDeckPosition = nullptr;
  SceneObject* mPlayArea = nullptr;
  SceneObject* mDealerArea = nullptr;
  SceneObject* mCribPanel = nullptr;
  SceneObject* mYourCrib = nullptr;
  SceneObject* mAICrib = nullptr;
  SceneObject* mScorePanel = nullptr;
  SceneObject* mMainPanel = nullptr;
  SceneObject* mHintLabel = nullptr;
  SceneObject* mYourPick = nullptr;
  SceneObject* mDealerPick = nullptr;
  SceneObject* mConfirmButton = nullptr;
  SceneObject* mTurnHint = nullptr;
  SceneObject* mPegPanel = nullptr;
  SceneObject* mPegCountPanel = nullptr;
  SceneObject* mPegCountLabel = nullptr;
  SceneObject* mGoLabel = nullptr;
  SceneObject* mPlayerGoLabel = nullptr;
  SceneObject* mPlayerScoreLabel = nullptr;
  SceneObject* mAIScoreLabel = nullptr;
  SceneObject* mPegPointPanel = nullptr;
  SceneObject* mPegPointScoreLabel = nullptr;
  SceneObject* mPegPointReason = nullptr;
  SceneObject* mDialogOrigin = nullptr;
  SceneObject* mDialogBG = nullptr;
  SoundPlayer* mAudioSource = nullptr;  // the screen's player, taken at start
  std::vector<ClipId> mAudioClips;

  // Phase, turn and crib.
  GameState mGameState = GameState::PICKMODE;  // write through setGameState: the trace follows it
  std::int32_t mWhoseTurn = YOU;               // write through setTurn
  std::int32_t mCrib = AI;
  std::int32_t mHands = 0;
  bool mIsSoundEnabled = true;

  // Cards.
  CardObjects mCutToDealCards;
  SceneObject* mPlayerPickedCard = nullptr;
  SceneObject* mDealerPickedCard = nullptr;
  CardObjects mPlayerCards;
  CardObjects mAICards;
  CardObjects mCribCards;  // the player's discards first
  SceneObject* mOpenCard = nullptr;

  // The play. The count, the Go fields, the last side to lay and the scores are the view's
  // copies of the match's answers, each set when the table shows it: the count with its card,
  // a Go with its label, a score with its popup, the cleared count after its delay.
  CardList mPegCards;
  CardObjects mPegObjects;
  std::int32_t mPegCount = 0;
  std::int32_t mGoCount = 0;
  std::int32_t mFirstGo = -1;
  std::int32_t mLastCard = -1;
  CardObjects mAIPegCards;
  CardObjects mPlayerPegCards;
  std::int32_t mAIScore = 0;
  std::int32_t mPlayerScore = 0;

  // The show.
  ReasonsMap mPlayerPointMap;
  std::int32_t mHandPoints = 0;
  std::int32_t playerCardsCounted = 0;
  std::vector<Meld> fifteenMelds;
  CardList stack;  // used as a stack: the fifteens search pushes and pops at the back
  std::int32_t sumInStack = 0;

  // Declared for the layout's sake and used by no operation.
  SceneObject* mPointPanel = nullptr;
  std::int32_t mAIPoints = 0;
  std::int32_t mPlayerPoints = 0;
  std::vector<Meld> sequenceMelds;
  CardList seqStack;

  // --- Hand flow: the table as a whole ---
  void onCardClick(SceneObject* cardObject);
  void onBack();
  void retrieveSoundSettings();
  void retrieveLevelSetting();
  void playSound(int slot);
  void createNewGame();
  void createNewMatch();
  void quitGame();
  void showInterstitial();
  // Off the table for good: the deck keeps the object to make a later card from.
  void discardCard(SceneObject& card);
  // Every change of phase goes through here, so that the trace shows it.
  void setGameState(GameState state);

  // --- The cut for the first crib ---
  void dealCardsToCutToDeal();
  void moveDeck();
  void dealToCut();
  Sequence dealToCutRoutine();
  void onPlayerPick(SceneObject* cardObject);
  void aiPick();
  void decideWhoGetsTheFirstCrib();
  void showDealWinner(const std::string& text);
  void startGame();

  // --- The deal, the crib and the starter ---
  void dealCards();
  void dealToPlayer();
  void dealToAI();
  void showCribPanel();
  void showScorePanel();
  void addCardToCrib(SceneObject* cardObject);
  void moveToCrib(SceneObject* cardObject, float x, float y, float z);
  void moveCardToPlayerArea(SceneObject* cardObject);
  void moveBackToPlayerCards(SceneObject* cardObject, float x, float y, float z);
  Sequence repositionExistingCardsInCrib();
  void onConfirmCribCards();
  void moveCribAside();
  Sequence rotateCardToHideFace();
  void moveAiCardsToCrib();
  Sequence moveAICardsToCrib();
  void setCribAside();
  void dealOpenCard();
  void addNibsPoints();

  // --- Card layout and motion ---
  void moveObject(SceneObject* object, Vec3 position, double durationSeconds);
  void moveObject(SceneObject* object, Vec3 position);
  void moveObject(SceneObject* object, SceneObject* target);
  void rotateCard(SceneObject* cardObject);
  void onRotationComplete(SceneObject* cardObject);
  void disableAllCards(const CardObjects& list);
  void markCardsDraggable();
  Sequence reshuffle();
  void sortPlayerCards();
  void sortAICards();
  void readjustPlayerCards();
  // The list is a field of this controller; the sequence rereads its count at every step.
  Sequence readjustCards(CardObjects* list);
  Sequence swapCardPositions(CardObjects* list);
  Sequence readjustAICards();
  Sequence dealBackToDeck(CardObjects list);
  Card* getCardComponent(SceneObject* cardObject) const;
  CardList getCardComponents(const CardObjects& list) const;
  SceneObject* getCardObject(const Card* card, const CardObjects& objects) const;
  CardObjects getCardObjects(const CardList& cards, const CardObjects& objects) const;

  // --- The play: turns and the count ---
  void setTurn(std::int32_t player);
  void showTurnHint();
  void setTurnHint(const std::string& text);
  void hideTurnHint();
  void disableIneligibleCards();
  bool checkIfPeggingPossible();
  bool isAIPeggingPossible();
  void addCardToPeg(SceneObject* cardObject);
  void playPegCard(SceneObject* cardObject);
  void changeTurn();
  void showGoLabel();
  void showAIGoLabel();
  void showLastCardPointAndMoveOn(const std::optional<MatchEvent>& goPoint);
  void movePegCardsAside();
  void setPegMode();
  void showPegPanel();
  void setPegCount();
  void dealPegCardsBackToPlayers();
  void dealAIPegCards();
  void dealPlayerPegCards();
  void showVictoryDialog();
  void showLostDialog();

  // --- The play: scoring a laid card ---
  Sequence onCardPeg(SceneObject* cardObject);
  // A score of the match shown: the label, the popup, the board, and in the show the dialog's reasons.
  void updateScore(const MatchEvent& scored);
  void showPlayerPegScore(std::int32_t player, std::int32_t points, const std::string& reason);
  void hideHint();
  CardList isFifteenPossible();
  CardList isThirtyOnePossible();
  CardList isRunHit();
  bool isSequence(Meld& meld);
  CardList isTuplePossible(const Card* card);
  Sequence showMeld(CardObjects cardObjects);

  // --- The play: the AI's turn ---
  void playAIPeg();
  SceneObject* chooseAppropriateCard();
  const Card* getTupleCard(std::int32_t kindCount);
  const Card* getRunCard(CardList& sequence);
  CardList isRunPossible(const Card* card);
  bool isPureSequence(const Meld& meld);
  const Card* getFifteenCard();
  const Card* getThirtyOneCard();

  // --- The show ---
  Sequence countPlayerHands(std::int32_t player, bool cribCards);
  void showPlayerHandScore(std::int32_t player, std::int32_t points, const std::string& reason);
  void populateFifteenCards(const CardList& cards, std::int32_t fromIndex, std::int32_t count);
  std::vector<Meld> getAllSequences(CardList& cards);
  std::vector<Meld> getAllTuples(CardList& cards);
  std::optional<Meld> getFlush(const CardList& cards);
  void startCountingOtherHand();
  void getCribCardsToCount();
  void countCribCards();
  void onHandScoreDialogClosed();
  void testIsShowCorrect();

  // --- The match result and the scores of a laid card (table/match_result.cpp,
  //     table/pegging_scoring.cpp) ---
  static constexpr std::int32_t WINNING_SCORE = 121;
  // The side whose score reached 121 first, NONE until one does. The match ends at that score:
  // from then on nothing is laid, said, counted, dealt or scored.
  std::int32_t mFirstToWinningScore = NONE;
  // The declared winner, NONE until the result dialog opens (a moment after the winning score).
  std::int32_t mMatchWinner = NONE;
  bool isMatchOver() const { return mFirstToWinningScore != NONE; }
  // Declares the winner with the `match` line and opens the victory or defeat dialog.
  void showMatchResult();
  // A laid card's score, shown by the play's popup at the pile as the card left it, whatever
  // the phase when it lands; it never enters the show's reasons map or hand total.
  void updatePlayScore(const MatchEvent& scored, std::size_t pileSize);

  // The match as a value, kept beside the fields above (table/match_mirror.cpp): the table
  // applies each move it takes, and compares the two where it waits for the player. The first
  // difference is kept here; none ever is in a sound table.
  MatchState mMatch = blankMatch();
  std::optional<std::string> mMatchDisagreement;
  // A state as a new one is, copied: constructing one seeds its generator, which costs far more.
  static MatchState blankMatch();
  // Applies a move the table has just taken and tells whether it gave events (kept in the
  // show's, the lay's and the nibs' places); a move the match refuses is a difference (but for
  // a lay onto a match a jack's two has just ended) and gives none.
  bool applyToMatch(const MatchMove& move);
  // The events of the latest lay, up to the end of its count or of the play, until the count
  // is cleared: what the table shows of that card and of the turn change after it.
  std::vector<MatchEvent> mLayEvents;
  // The events of the show's latest count (from its ShowCounting on), shown by countPlayerHands.
  std::vector<MatchEvent> mShowEvents;
  // A jack turned up: the dealer's two, shown a moment after the starter.
  std::optional<MatchEvent> mNibsEvent;
  // Who threw that crib card, as the match knows it.
  std::optional<Side> cribThrower(const Card& card) const;
  // What the table has settled at that moment; each compares what is due by then.
  void compareCutWithMatch();
  void compareDealWithMatch();
  void compareCribWithMatch();
  void compareStarterWithMatch();
  void comparePlayWithMatch();
  void compareShowWithMatch();
  // The count the table is about to show is the one the match opened.
  void compareCountWithMatch(std::int32_t player, bool cribCards);
  void compareResultWithMatch();
  void compareScoresWithMatch(const char* where);

  // The match saved as it goes and opened again where it was (table/match_resume.cpp): it is
  // written after every move the match takes and at every change of phase, dropped when the
  // match ends or is given up. A resumed table is built from the match alone.
  void saveMatch();
  void dropSavedMatch();
  bool isResumed() const { return mIsResumed; }

  // Whether this hand's crib has been confirmed (from the confirm button to the next deal).
  bool isCribConfirmed() const { return mIsCribConfirmed; }

  // --- Component lifecycle ---
  void onAwake() override;
  void onStart() override;
  void onFrame() override;

 private:
  static constexpr std::int32_t NUM_OF_CARDS = 6;
  static constexpr float AI_CARD_ZOOM_LEVEL = 0.85f;
  static constexpr float CARD_ZOOM_LEVEL = 0.98f;
  static constexpr std::int32_t CARD_DISTANCE = 180;
  static constexpr std::int32_t AI_CARD_DISTANCE = 70;
  Vec3 mCribOriginalPosition{0, 0, 0};

  // When the latest score popup is to fade; an earlier popup's fade-out then does nothing.
  GameTime mPopupFadeAt{0};
  // The table is silent until then: the fanfare of a won match plays whole.
  GameTime mQuietUntil{0};
  // Set by the confirm button, cleared by the deal: the crib of this hand is closed.
  bool mIsCribConfirmed = false;
  // One of the player's cards, in the hand or the crib, is under a finger's drag.
  bool isPlayerCardDragged() const;
  // The dealer's own hand, counted and sent to the deck before the crib took its list:
  // no other list holds it, so the next hand destroys it from here.
  CardObjects mCountedDealerCards;
  // This controller lost the registration race and removed its own object.
  bool mIsDuplicate = false;
  bool mPhaseTraced = false;

  // Set by onAwake when the table opens at a saved match (matchSaving().mToResume).
  bool mIsResumed = false;
  void resumeMatch();
  void resumeCut();
  void resumePlay();
  void resumeShow();
  void resumeTurn();
  void showResumedCount();
  // The saved pack in the deck, in its order, none handed out yet.
  void deckFromMatch();
  // The object of each dealt card, in dealing order (the pack's first `count`).
  CardObjects dealFromMatch(std::size_t count);

  void placePlayerCard(const CardObjects& list, std::size_t i, int depth, float spacing, bool draggable,
                       double durationSeconds);

  // The play and the show: cards on the pile lie this far apart; a laid card's turn change.
  static constexpr float PILE_SPACING = 85;
  static constexpr double TURN_CHANGE_DELAY = 0.9;
  // Every score shows here: the view's copy of the side's score, and the match's end at the
  // score that wins it.
  void addToScore(const MatchEvent& scored);
  void noteScoreReached(std::int32_t player);
  void showPegScoreAt(std::int32_t player, std::int32_t points, const std::string& reason, std::size_t pileSize);
  // The score popup of the play and of the show: placed at `at`, rising by `rise`.
  void showScorePopup(std::int32_t player, std::int32_t points, const std::string& reason, Vec3 at, float rise);

  // The input whose back key the table reads each step: the screen's app's, set at the start;
  // none for a duplicate or a screen without an app.
  const Input* mBackKey = nullptr;
};

}  // namespace ft
