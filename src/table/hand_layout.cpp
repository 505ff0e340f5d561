// GamePlayScript: sorting the hands and spreading them on the table.
#include <algorithm>
#include <string>

#include "cards/card_sorters.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "table/game_play_script.h"

namespace ft {

namespace {

// Puts each side's hand in rank order and slides its cards into a row. Sorting works on the card
// records, then maps them back to scene objects and starts a timed sequence that places one card
// per step. The player's sequences share placePlayerCard, which differs by spacing, speed and
// whether cards can be dragged; the AI's row has its own loop. Because these sequences wait
// between cards, the hand lists and the game state can change while they run.
constexpr int HAND_DEPTH = 100;
constexpr float HAND_RAISE = 60;
constexpr float WIDE_SPACING_EXTRA = 125;  // a four-card hand lies wider than the deal
constexpr double READJUST_FIRST_WAIT = 0.2;
constexpr double STEP_WAIT = 0.05;
constexpr double SHOW_STEP_WAIT = 0.1;
constexpr double READJUST_MOVE_SECONDS = 0.3;
constexpr double SWAP_MOVE_SECONDS = 0.4;
constexpr double AI_MOVE_SECONDS = 0.2;
constexpr float SHOW_AI_DROP = 350;       // the AI's returned hand lies toward the middle
constexpr float FOUR_CARD_AI_EXTRA = 50;
constexpr int AI_DEPTH = 10;

}  // namespace

// The records are sorted, not the scene objects, so the old list is needed to find each record's
// object again. The sequence gets the member's address rather than a copy, which lets it notice
// cards that leave the hand while it runs.
void GamePlayScript::sortPlayerCards() {
  CardList records = getCardComponents(mPlayerCards);
  sortCards(records, RankSorter{});
  mPlayerCards = getCardObjects(records, mPlayerCards);
  FT_START(swapCardPositions, &mPlayerCards);
}

void GamePlayScript::sortAICards() {
  CardList records = getCardComponents(mAICards);
  sortCards(records, RankSorter{});
  mAICards = getCardObjects(records, mAICards);
  FT_START(readjustAICards);
}

void GamePlayScript::readjustPlayerCards() { FT_START(readjustCards, &mPlayerCards); }

// Moves card i to its slot, counted from the play area's position. The slot is also stored in
// mPlayLocation as the card's home, at once, although the tween is still on its way there.
void GamePlayScript::placePlayerCard(const CardObjects& list, std::size_t i, int depth, float spacing, bool draggable,
                                     double durationSeconds) {
  SceneObject* card = list[i];
  Card* record = getCardComponent(card);
  card->setActive(true);
  card->setParent(*mPlayArea, true);
  card->setScale(CARD_ZOOM_LEVEL);
  card->setDepth(depth);
  const Vec3 p = mPlayArea->localPosition();
  const Vec3 home{p.x + static_cast<float>(i) * spacing, p.y + HAND_RAISE, p.z};
  if (record) {
    record->mDepth = depth;
    record->mPlayLocation = home;
    record->mIsDraggable = draggable;
  }
  aimTapsAt(card, mMainPanel);
  screen().tweens().moveTo(*card, home, seconds(durationSeconds), Ease::OutExpo);
}

// Lays the hand out wide and undraggable. The list is read live after every wait, so it must
// outlive the sequence, and the phase that sets the pace is the one in force after the first wait.
Sequence GamePlayScript::readjustCards(CardObjects* list) {
  co_await waitSeconds(READJUST_FIRST_WAIT);
  std::size_t i = 0;
  int depth = HAND_DEPTH;
  const bool show = mGameState == GameState::SHOWMODE;
  const double stepWait = show ? SHOW_STEP_WAIT : STEP_WAIT;
  logLine("readjustCards: " + std::to_string(mPlayerCards.size()));
  while (i < list->size()) {
    // Adding i each time widens the gaps but keeps every card above the one before: four cards get
    // 100, 101, 103 and 106.
    depth += static_cast<int>(i);
    placePlayerCard(*list, i, depth, CARD_DISTANCE + WIDE_SPACING_EXTRA, false, READJUST_MOVE_SECONDS);
    if (mGameState == GameState::SHOWMODE) playSound(CARD_DRAW_SOUND);
    co_await waitSeconds(stepWait);
    ++i;
  }
}

Sequence GamePlayScript::swapCardPositions(CardObjects* list) {
  // Walked as sorted: a placed card tapped into the crib meanwhile leaves the list, and walking
  // the list by index would then pass over the next card and leave it where it was dealt.
  const CardObjects sorted = *list;
  int depth = HAND_DEPTH;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    depth += static_cast<int>(i);
    // A card gone to the crib was placed already; its slot stays free for its way home.
    if (std::find(list->begin(), list->end(), sorted[i]) != list->end())
      placePlayerCard(sorted, i, depth, CARD_DISTANCE, true, SWAP_MOVE_SECONDS);
    // Waits for a skipped card too, so the rhythm stays even: six cards take 0.3 s in all.
    co_await waitSeconds(STEP_WAIT);
  }
}

// Lays out the AI's row from the dealer area, clearing the crib, player and drag marks and
// renumbering mIndex to match the sorted order. Position and spacing are fixed at the start, while
// the list's size is checked again for each card.
Sequence GamePlayScript::readjustAICards() {
  logLine("readjustAICards");
  Vec3 d = mDealerArea->localPosition();
  double stepWait = STEP_WAIT;
  if (mGameState == GameState::SHOWMODE) {
    stepWait = SHOW_STEP_WAIT;
    d.y -= SHOW_AI_DROP;
  }
  // Only a hand of exactly four gets the extra 50 per card, so its last card lies 150 further out
  // than without it.
  const float spacing = AI_CARD_DISTANCE + (mAICards.size() == 4 ? FOUR_CARD_AI_EXTRA : 0.0f);
  std::size_t index = 0;
  while (index < mAICards.size()) {
    SceneObject* card = mAICards[index];
    Card* record = getCardComponent(card);
    if (record) {
      record->mIsCribCard = false;
      record->mIsPlayerCard = false;
      record->mIsDraggable = false;
      record->mIndex = static_cast<std::int32_t>(index);
    }
    card->setActive(true);
    card->setParent(*mDealerArea, true);
    card->setScale(AI_CARD_ZOOM_LEVEL);
    setCardInteractable(card, false);
    card->setDepth(static_cast<int>(index) + AI_DEPTH);
    const Vec3 home{d.x + static_cast<float>(index) * spacing, d.y, d.z};
    if (record) {
      record->mDepth = AI_DEPTH;
      record->mPlayLocation = home;
      record->mAngle = card->eulerAngles();
    }
    // The callback captures just the card pointer, so the card must still exist when the move
    // ends.
    screen().tweens().moveTo(*card, home, seconds(AI_MOVE_SECONDS), Ease::OutExpo,
                             [card] { cardMoveComplete(card); });
    if (mGameState == GameState::SHOWMODE) playSound(CARD_DRAW_SOUND);
    co_await waitSeconds(stepWait);
    ++index;
  }
}

}  // namespace ft
