// GamePlayScript: the order of the show's counts, the win test after each, and the end of a hand.
#include <string>

#include "cards/deck.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "table/game_play_script.h"

namespace ft {

namespace {

constexpr double NEXT_COUNT_DELAY = 0.3;
constexpr double CRIB_UP_DELAY = 0.6;
constexpr double CRIB_COUNT_DELAY = 0.9;
constexpr double NEXT_HAND_DELAY = 0.8;

}  // namespace

void GamePlayScript::onHandScoreDialogClosed() { FT_INVOKE(startCountingOtherHand, NEXT_COUNT_DELAY); }

void GamePlayScript::startCountingOtherHand() {
  logLine("startCountingOtherHand: " + std::to_string(playerCardsCounted));
  const std::int32_t nonDealer = mCrib == YOU ? AI : YOU;
  const std::int32_t counted = playerCardsCounted == 1 ? nonDealer : mCrib;
  // A match is decided at its winning score, so no count's dialog closes on a finished match.
  if (isMatchOver()) return;
  applyToMatch(acknowledgeMove());
  FT_START(dealBackToDeck, counted == YOU ? mPlayerCards : mAICards);

  mHandPoints = 0;
  mPlayerPointMap.clear();
  if (playerCardsCounted == 1) {
    FT_START(countPlayerHands, counted == YOU ? AI : YOU, false);
  } else if (playerCardsCounted == 2) {
    FT_INVOKE(getCribCardsToCount, CRIB_UP_DELAY);
  } else if (playerCardsCounted == 3) {
    if (mOpenCard) {
      if (mDeck) mDeck->turnFaceDown(*mOpenCard);
      FT_START(dealBackToDeck, CardObjects{mOpenCard});
    }
    FT_INVOKE(createNewGame, NEXT_HAND_DELAY);
  }
}

// The crib's cards take the place of the dealer's hand, whose own cards went back to the deck.
void GamePlayScript::getCribCardsToCount() {
  if (isMatchOver()) return;
  logLine("getCribCardsToCount: " + std::to_string(mCribCards.size()) + ", crib is: " +
          (mCrib != AI ? "your's" : "AI's"));
  const CardObjects& dealerHand = mCrib == YOU ? mPlayerCards : mAICards;
  mCountedDealerCards.insert(mCountedDealerCards.end(), dealerHand.begin(), dealerHand.end());
  CardObjects& handBack = mCrib == YOU ? mPlayerPegCards : mAIPegCards;
  handBack = mCribCards;
  for (SceneObject* card : handBack) {
    card->setEulerAngles({0, 0, 0});
    if (mDeck) mDeck->turnFaceUp(*card);
  }
  if (mCrib == YOU) {
    dealPlayerPegCards();
  } else {
    dealAIPegCards();
  }
  FT_INVOKE(countCribCards, CRIB_COUNT_DELAY);
}

void GamePlayScript::countCribCards() { FT_START(countPlayerHands, mCrib, true); }

}  // namespace ft
