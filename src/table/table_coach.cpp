// TableCoach: the hint, the discard's prompt, and the cards that cannot be laid.
#include "table/table_coach.h"

#include <algorithm>

#include "cards/card_notation.h"
#include "match/computer_choice.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "presentation/best_throw_line.h"
#include "presentation/card_object.h"
#include "presentation/count_breakdown.h"
#include "presentation/scene_text.h"
#include "strategy/throw_choice.h"
#include "table/game_play_script.h"
#include "rules/pegging_choice.h"

namespace ft {

namespace {

constexpr const char* TINT_PART = "root/face/colorTint";

bool anyDraggable(const CardObjects& list) {
  for (const SceneObject* card : list)
    if (const Card* record = cardRecord(card); record && record->mIsDraggable) return true;
  return false;
}

bool isAlive(const std::weak_ptr<const void>& life, const SceneObject* object) {
  return !life.expired() && object && !object->isDestroyed();
}

bool holds(const CardObjects& list, const SceneObject* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

TableCoach::~TableCoach() {
  if (GamePlayScript* table = GamePlayScript::mInstance; table && table->mCoach == this) table->mCoach = nullptr;
  if (mWalkScreen) mWalkScreen->scheduler().removeFrameCallback(mAfterWalk);
}

void TableCoach::onStart() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->mCoach = this;
  for (SceneObject* shown : {mHintButton, mHintPanel, mDiscardPrompt, mReason})
    setShown(shown, false);
  // Showing or hiding a part during the frame walk makes the walk keep the whole tree as it
  // was; right after the walk, in the same step, the same change costs nothing extra. Nothing
  // after the coach in the walk reads what it changes.
  if (Screen* s = owner().scene().screen()) {
    mWalkScreen = s;
    // Only `this`, so that the call the scheduler copies each step stays off the heap; the
    // coach takes it back when it goes.
    mAfterWalk = s->scheduler().onEveryFrame([this] {
      // Each step the walk would reach the coach; the walk itself passes it by (see onFrame).
      if (!enabled() || owner().isDestroyed() || !owner().isActiveInHierarchy()) return;
      update();
    });
  }
}

TableCoach::Moment TableCoach::momentOf(const GamePlayScript& t) {
  return {t.mGameState,     t.mMatch.mHandNumber, t.mPegCards.size(), t.mPegCount,
          t.mWhoseTurn,     t.isCribConfirmed(),  t.mPlayerCards.size()};
}

bool TableCoach::canHintThrow(const GamePlayScript& t) {
  const MatchState& m = t.mMatch;
  return t.mGameState == GameState::CRIBMODE && !t.isCribConfirmed() && !t.isMatchOver() &&
         m.mPhase == MatchPhase::Discard && m.mYourHand.size() == DEALT_CARDS &&
         (anyDraggable(t.mPlayerCards) || anyDraggable(t.mCribCards));
}

bool TableCoach::canHintLay(const GamePlayScript& t) {
  const MatchState& m = t.mMatch;
  return t.mGameState == GameState::PEGMODE && t.mWhoseTurn == GamePlayScript::YOU && !t.isMatchOver() &&
         m.mPhase == MatchPhase::Play && m.mTurn == Side::You && anyDraggable(t.mPlayerCards);
}

void TableCoach::onHint() {
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  if (canHintThrow(*table)) {
    hintThrow(*table);
  } else if (canHintLay(*table)) {
    hintLay(*table);
  } else {
    return;
  }
  table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
}

// The person's six, as the match holds them through the discard; the crib's value from the
// person's seat. Nothing of the computer's hand goes in.
void TableCoach::hintThrow(GamePlayScript& table) {
  clearHint();
  const std::vector<Card>& six = table.mMatch.mYourHand;
  const CribOwner owner = table.mMatch.mDealer == Side::You ? CribOwner::Mine : CribOwner::Theirs;
  const std::vector<ThrowOption> ranked = rankThrows(six, owner);
  if (ranked.empty()) return;
  for (std::size_t i = 0; i < mHintLines.size(); ++i) {
    std::string line;
    if (i < ranked.size() && i < THROWS_SHOWN) {
      const ThrowOption& option = ranked[i];
      line = cardFaceText(six[option.mThrown[0]]) + " " + cardFaceText(six[option.mThrown[1]]) + "   " +
             oneDecimal(option.value()) + " expected";
    }
    setShown(mHintLines[i], !line.empty());
    setLabelText(mHintLines[i], line);
  }
  setShown(mHintPanel, true);
  const ThrowOption& best = ranked.front();
  std::string traced = "throw";
  for (std::size_t k : best.mThrown) {
    const Card& card = six[k];
    traced += " " + cardNotation(card);
    SceneObject* object = table.getCardObject(&card, table.mPlayerCards);
    const bool inHand = object != nullptr;
    if (!object) object = table.getCardObject(&card, table.mCribCards);
    mark(object, inHand);
  }
  trace().event("hint", traced);
  mHintMoment = momentOf(table);
}

// The look-ahead over the person's own view: the cards the person holds and has laid and
// thrown, the starter, the pile and what the computer has shown.
void TableCoach::hintLay(GamePlayScript& table) {
  clearHint();
  if (!mLastLayHint || !(mLastLayHint->first == table.mMatch)) {
    mLastLayHint.emplace(table.mMatch, layAt(table.mMatch, Side::You, Level::Hard));
  }
  const std::optional<Card> lay = mLastLayHint->second;
  if (!lay) return;
  SceneObject* object = table.getCardObject(&*lay, table.mPlayerCards);
  const Card* record = cardRecord(object);
  if (!record || !record->mIsDraggable) return;
  mark(object, true);
  trace().event("hint", "lay " + cardNotation(*lay));
  mHintMoment = momentOf(table);
}

void TableCoach::mark(SceneObject* card, bool lift) {
  if (!card) return;
  Marked marked{card, card->lifeGuard(), false};
  if (SceneObject* tint = card->find(TINT_PART)) tint->setActive(true);
  const Card* record = cardRecord(card);
  if (lift && record && !isCardDragged(card) && card->localPosition() == record->mPlayLocation) {
    card->setLocalPosition(record->mPlayLocation + Vec3{0, HINT_LIFT, 0});
    marked.mLifted = true;
  }
  mMarked.push_back(marked);
}

void TableCoach::clearHint() {
  GamePlayScript* table = GamePlayScript::mInstance;
  for (const Marked& marked : mMarked) {
    if (!isAlive(marked.mLife, marked.mCard)) continue;
    if (SceneObject* tint = marked.mCard->find(TINT_PART)) tint->setActive(false);
    const Card* record = cardRecord(marked.mCard);
    // Back to its place only if nothing has moved it since: a tap or a drag has its own way.
    if (marked.mLifted && record && table && holds(table->mPlayerCards, marked.mCard) &&
        !isCardDragged(marked.mCard) && marked.mCard->localPosition() == record->mPlayLocation + Vec3{0, HINT_LIFT, 0})
      marked.mCard->setLocalPosition(record->mPlayLocation);
  }
  mMarked.clear();
  mHintMoment.reset();
  setShown(mHintPanel, false);
}

std::vector<SceneObject*> TableCoach::markedCards() const {
  std::vector<SceneObject*> cards;
  for (const Marked& marked : mMarked)
    if (isAlive(marked.mLife, marked.mCard)) cards.push_back(marked.mCard);
  return cards;
}

void TableCoach::explainPassing31() {
  setShown(mReason, true);
  setLabelText(mReason, PASS_31_REASON);
  mReasonUntil = screen().now() + seconds(REASON_SECONDS);
}

void TableCoach::onFrame() { idleUntilWoken(); }

void TableCoach::update() {
  const GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return;
  if (mHintMoment && *mHintMoment != momentOf(*table)) clearHint();
  const bool hintOffered = canHintThrow(*table) || canHintLay(*table);
  if (mHintButton && mHintButton->activeSelf() != hintOffered) setShown(mHintButton, hintOffered);
  showPrompt(*table);
  dimCards(*table);
  if (mReason && mReason->activeSelf() && (screen().now() >= mReasonUntil || table->mGameState != GameState::PEGMODE))
    setShown(mReason, false);
}

void TableCoach::showPrompt(const GamePlayScript& t) {
  const bool due = t.mGameState == GameState::CRIBMODE && !t.isCribConfirmed() && !t.isMatchOver() &&
                   t.mCribCards.size() < 2 && anyDraggable(t.mPlayerCards);
  if (due) {
    const char* text = t.mCrib == GamePlayScript::YOU ? YOUR_CRIB_PROMPT : AIS_CRIB_PROMPT;
    if (mPromptText != text) {
      mPromptText = text;
      setLabelText(mDiscardPrompt, text);
    }
  }
  if (mDiscardPrompt && mDiscardPrompt->activeSelf() != due) setShown(mDiscardPrompt, due);
}

// The cards to dim are those dimmed the frame before, in the same order, alive and still
// dimmed: the walk below would set nothing.
bool TableCoach::dimmedAsBefore(const GamePlayScript& t) const {
  std::size_t k = 0;
  for (SceneObject* card : t.mPlayerCards) {
    const Card* record = cardRecord(card);
    if (!record || fitsCount(*record, t.mPegCount)) continue;
    if (k == mDimmed.size() || mDimmed[k].first != card || mDimmed[k].second.expired()) return false;
    const Opacity* opacity = card->get<Opacity>();
    if (!opacity || opacity->alpha != DIMMED_OPACITY) return false;
    ++k;
  }
  return k == mDimmed.size();
}

// Only in the play, and only the person's held cards; a card back in the show is drawn whole.
void TableCoach::dimCards(const GamePlayScript& t) {
  if (t.mGameState != GameState::PEGMODE && mDimmed.empty()) return;
  if (t.mGameState == GameState::PEGMODE && dimmedAsBefore(t)) return;
  std::vector<std::pair<SceneObject*, std::weak_ptr<const void>>>& dimmed = mDimming;
  dimmed.clear();
  if (t.mGameState == GameState::PEGMODE) {
    for (SceneObject* card : t.mPlayerCards) {
      const Card* record = cardRecord(card);
      if (!record || fitsCount(*record, t.mPegCount)) continue;
      Opacity* opacity = card->get<Opacity>();
      if (!opacity) opacity = &card->addComponent<Opacity>(1.0f);
      opacity->alpha = DIMMED_OPACITY;
      dimmed.emplace_back(card, card->lifeGuard());
    }
  }
  for (const auto& entry : mDimmed) {
    SceneObject* card = entry.first;
    if (!isAlive(entry.second, card)) continue;
    const bool still = std::any_of(dimmed.begin(), dimmed.end(), [card](const auto& d) { return d.first == card; });
    if (!still)
      if (Opacity* opacity = card->get<Opacity>()) opacity->alpha = 1.0f;
  }
  std::swap(mDimmed, mDimming);
}

void TableCoach::registerLayoutType(LayoutTypes& types) {
  types.add<TableCoach>("TableCoach", [](TableCoach& c, LayoutBinder& b) {
    b.object("mHintButton", c.mHintButton);
    b.object("mHintPanel", c.mHintPanel);
    b.objects("mHintLines", c.mHintLines);
    b.object("mDiscardPrompt", c.mDiscardPrompt);
    b.object("mReason", c.mReason);
    b.action("onHint", [&c] { c.onHint(); });
  });
}

}  // namespace ft
