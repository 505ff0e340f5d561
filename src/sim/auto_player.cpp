// The automatic player: finds the person's open move and taps it on screen.
#include "sim/auto_player.h"

#include <typeinfo>
#include <vector>

#include "platform/components.h"
#include "platform/app.h"
#include "platform/headless/harness.h"
#include "platform/house_ad_stage.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "match/computer_choice.h"
#include "match/pack.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "screens/title_scene_script.h"
#include "screens/victory_dialog.h"
#include "table/game_play_script.h"
#include "sim/drag_gesture.h"
#include "rules/pegging_choice.h"

namespace ft {

namespace {

// A dialog's panel needs its 0.6 s slide before its button is where it will stay.
constexpr double DIALOG_READ_SECONDS = 0.9;
constexpr double MIN_THINK_SECONDS = 0.3;
constexpr int THINK_SPREAD_MS = 500;
constexpr int SAMPLES_X = 9;
constexpr int SAMPLES_Y = 5;
constexpr int RANDOM_PAUSE_MS = 2500;
// One drag in DROP_BACK_ODDS first goes back into the hand zone.
constexpr int DROP_BACK_ODDS = 4;

bool isResting(GamePlayScript& table, const SceneObject* card) {
  return card && !table.screen().tweens().isMoving(*card);
}

bool isSelfOrInside(const SceneObject* hit, const SceneObject& obj) {
  for (const SceneObject* o = hit; o; o = o->parent())
    if (o == &obj) return true;
  return false;
}

const HitArea* hitAreaOf(const SceneObject& obj) {
  if (const HitArea* area = obj.get<HitArea>()) return area;
  for (std::size_t i = 0; i < obj.childCount(); ++i)
    if (const HitArea* area = hitAreaOf(*obj.childAt(i))) return area;
  return nullptr;
}

// Whether every point of the grid from `first` to `last` surely reaches `over`'s side, not obj:
// over holds the centre, so its one hit area lies above obj's one (or obj's is off), and a
// point inside that area's box stops there or at something lying higher still, never at obj.
// A dialog's backdrop or a held card lying over all of obj spares the grid's hit tests.
bool coversGrid(const SceneObject* over, const SceneObject& obj, Vec2 first, Vec2 last) {
  if (!over || obj.subtreeHitAreas() != 1) return false;
  const HitArea* only = nullptr;
  for (std::size_t i = 0; i < over->componentCount(); ++i) {
    const Component* c = over->componentAt(i);
    if (typeid(*c) != typeid(HitArea)) continue;
    if (only) return false;  // which of its areas held the centre is not known
    only = static_cast<const HitArea*>(c);
  }
  if (!only) return false;
  // The grid's points run in order along each axis: its corners bound them all.
  const Box bounds = only->worldBounds();
  return bounds.containsXY(first) && bounds.containsXY(last);
}

SceneObject* buttonOf(SceneObject* panel, const char* name) {
  return panel ? panel->findInTree(name) : nullptr;
}

}  // namespace

std::optional<PlayerPolicy> parsePlayerPolicy(std::string_view name) {
  if (name == "auto") return PlayerPolicy::Auto;
  if (name == "random") return PlayerPolicy::Random;
  if (name == "drag") return PlayerPolicy::Drag;
  return std::nullopt;
}

AutoPlayer::AutoPlayer(App& app, std::uint64_t seed, PlayerPolicy policy)
    : mApp(app), mRandom(seed), mPolicy(policy) {}

AutoPlayer::Move AutoPlayer::findOpenMove() const {
  if (EngineAdStage* ads = mApp.houseAdStage(); ads && ads->closeControl()) return Move::CloseAd;
  if (const GamePlayScript* table = GamePlayScript::mInstance) return findMove(*table);
  if (TitleSceneScript* title = TitleSceneScript::mInstance; title && mPressesPlay) {
    SceneObject* play = title->scene().findAnywhere("PlayButton");
    if (play && play->isActiveInHierarchy()) return Move::PressPlay;
  }
  return Move::None;
}

AutoPlayer::Move AutoPlayer::findMove(const GamePlayScript& table) const {
  if (table.mCribDialog && table.mCribDialog->isShowing) return Move::OkCribDialog;
  if (table.mHandScoreDialog && table.mHandScoreDialog->isShowing) return Move::OkHandScore;
  if (table.mVictoryDialog && table.mVictoryDialog->isShowing) return Move::OkVictory;
  switch (table.mGameState) {
    case GameState::PICKMODE:
      if (table.mWhoseTurn == GamePlayScript::YOU && !table.mCutToDealCards.empty() && table.mHintLabel &&
          table.mHintLabel->activeSelf())
        return Move::PickCut;
      return Move::None;
    case GameState::CRIBMODE: {
      if (table.mConfirmButton && table.mConfirmButton->isActiveInHierarchy()) return Move::Confirm;
      if (table.mCribCards.size() >= 2 || !table.mCribPanel || !table.mCribPanel->activeSelf()) return Move::None;
      for (SceneObject* card : table.mPlayerCards)
        if (const Card* record = cardRecord(card); record && record->mIsDraggable) return Move::Discard;
      return Move::None;
    }
    case GameState::PEGMODE:
      if (table.mWhoseTurn != GamePlayScript::YOU) return Move::None;
      for (SceneObject* card : table.mPlayerCards)
        if (const Card* record = cardRecord(card); record && record->mIsDraggable) return Move::LayCard;
      return Move::None;
    case GameState::SHOWMODE:
      return Move::None;
  }
  return Move::None;
}

double AutoPlayer::thinkingSeconds(Move move) {
  if (mPolicy == PlayerPolicy::Random) return mRandom.below(RANDOM_PAUSE_MS) / 1000.0;
  const double spread = mRandom.below(THINK_SPREAD_MS) / 1000.0;
  const bool dialog = move == Move::OkCribDialog || move == Move::OkHandScore || move == Move::OkVictory;
  return (dialog ? DIALOG_READ_SECONDS : MIN_THINK_SECONDS) + spread;
}

bool AutoPlayer::act() {
  GamePlayScript* table = GamePlayScript::mInstance;
  const Move move = findOpenMove();
  if (move != mPending) {
    mPending = move;
    mReadyAt.reset();
    if (move != Move::None) mReadyAt = mApp.now() + seconds(thinkingSeconds(move));
    return false;
  }
  if (move == Move::None || !mReadyAt || mApp.now() < *mReadyAt) return false;
  const bool tapped = perform(move, table);
  // Look again after the tap has had its effect; the same move may still be open.
  mPending = Move::None;
  mReadyAt.reset();
  return tapped;
}

bool AutoPlayer::perform(Move move, GamePlayScript* tablePtr) {
  if (move == Move::CloseAd) {
    EngineAdStage* ads = mApp.houseAdStage();
    return tapButton(ads ? ads->closeControl() : nullptr);
  }
  if (move == Move::PressPlay) {
    TitleSceneScript* title = TitleSceneScript::mInstance;
    return tapButton(title ? title->scene().findAnywhere("PlayButton") : nullptr);
  }
  if (!tablePtr) return false;
  GamePlayScript& table = *tablePtr;
  switch (move) {
    case Move::PickCut: {
      const auto& cut = table.mCutToDealCards;
      return tapCard(cut[static_cast<std::size_t>(mRandom.below(static_cast<int>(cut.size())))]);
    }
    case Move::OkCribDialog:
      return tapButton(buttonOf(table.mCribDialog->panel(), "OkButton"));
    case Move::OkHandScore:
      return tapButton(buttonOf(table.mHandScoreDialog->panel(), "OkButton"));
    case Move::OkVictory:
      return tapButton(buttonOf(table.mVictoryDialog->panel(), "OkButton"));
    case Move::Discard:
      if (mPolicy == PlayerPolicy::Drag) return dragOrTap(thrownDraggable(table), table.mCribPanel);
      return tapCard(thrownDraggable(table));
    case Move::LayCard:
      if (mPolicy == PlayerPolicy::Drag) return dragOrTap(chosenDraggable(table), table.mPegPanel);
      return tapCard(mPolicy == PlayerPolicy::Auto ? chosenDraggable(table) : randomDraggable(table));
    case Move::Confirm:
      return tapButton(table.mConfirmButton);
    case Move::CloseAd:
    case Move::PressPlay:
    case Move::None:
      return false;
  }
  return false;
}

bool AutoPlayer::dragOrTap(SceneObject* card, const SceneObject* towards) {
  if (!card) return false;
  if (mRandom.below(DROP_BACK_ODDS) == 0) {
    // Picked up and put back: the card goes home, and the move stays open for the next look.
    if (std::optional<Vec2> back = centreBackInHandZone(*card)) return dragCard(card, *back);
  }
  const Vec3 target = towards ? towards->worldPosition() : card->worldPosition();
  return dragCard(card, centreClearOfHandZone(*card, Vec2{target.x, target.y}));
}

bool AutoPlayer::dragCard(SceneObject* card, Vec2 centre) {
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!card || !table || !isResting(*table, card)) return false;
  const std::optional<Vec2> grip = visiblePoint(*card);
  if (!grip) return false;
  queueDrag(mApp.input(), *grip, releasePointFor(*card, *grip, centre));
  return true;
}

SceneObject* AutoPlayer::randomDraggable(const GamePlayScript& table) {
  std::vector<SceneObject*> open;
  for (SceneObject* card : table.mPlayerCards)
    if (const Card* record = cardRecord(card); record && record->mIsDraggable) open.push_back(card);
  if (open.empty()) return nullptr;
  return open[static_cast<std::size_t>(mRandom.below(static_cast<int>(open.size())))];
}

SceneObject* AutoPlayer::draggableOf(const GamePlayScript& table, const Card& wanted) const {
  for (SceneObject* card : table.mPlayerCards) {
    const Card* record = cardRecord(card);
    if (record && record->mIsDraggable && sameCard(*record, wanted)) return card;
  }
  return nullptr;
}

// At a level, the first of its two throws still in hand (the match holds the six until the
// confirmation); else any open card.
SceneObject* AutoPlayer::thrownDraggable(const GamePlayScript& table) {
  if (mLevel && mPolicy != PlayerPolicy::Random) {
    for (const Card& thrown : throwAt(table.mMatch, Side::You, *mLevel))
      if (SceneObject* card = draggableOf(table, thrown)) return card;
  }
  return randomDraggable(table);
}

// The level's lay when one is set; else the computer's first rule of the play, applied to the
// enabled cards in hand order.
SceneObject* AutoPlayer::chosenDraggable(const GamePlayScript& table) {
  if (mLevel) {
    const std::optional<Card> laid = layAt(table.mMatch, Side::You, *mLevel);
    return laid ? draggableOf(table, *laid) : nullptr;
  }
  CardList open;
  std::vector<SceneObject*> objects;
  for (SceneObject* card : table.mPlayerCards) {
    if (const Card* record = cardRecord(card); record && record->mIsDraggable) {
      open.push_back(record);
      objects.push_back(card);
    }
  }
  const std::optional<PegChoice> choice = choosePegCard(open, table.mPegCards, table.mPegCount);
  if (!choice) return nullptr;
  for (std::size_t i = 0; i < open.size(); ++i)
    if (open[i] == choice->mCard) return objects[i];
  return nullptr;
}

bool AutoPlayer::tapCard(SceneObject* card) {
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!card || !table || !isResting(*table, card)) return false;
  const std::optional<Vec2> point = visiblePoint(*card);
  if (!point) return false;
  tapAt(*point);
  return true;
}

void AutoPlayer::tapAt(Vec2 ui) {
  Input& input = mApp.input();
  input.press(0, input.uiToScreen(ui));
  input.release(0, input.uiToScreen(ui));
}

bool AutoPlayer::tapButton(SceneObject* button) {
  if (!button || !button->isActiveInHierarchy()) return false;
  tapAt(Harness::aimAt(*button));
  return true;
}

std::optional<Vec2> AutoPlayer::visiblePoint(const SceneObject& obj) const {
  const HitArea* area = hitAreaOf(obj);
  if (!area) return std::nullopt;
  const Box box = area->worldBounds();
  Screen* screen = mApp.currentScreen();
  if (!screen) return std::nullopt;
  // Centre first, then a grid: the part of a fanned card left uncovered is often a strip.
  // The centre mostly shows: the tester, which keeps the bounds for many points, waits for the grid.
  const Vec3 c = box.center();
  const SceneObject* atCentre = screen->scene().hitTest({c.x, c.y});
  if (isSelfOrInside(atCentre, obj)) return Vec2{c.x, c.y};
  auto sample = [&](int ix, int iy) {
    const float fx = (static_cast<float>(ix) + 0.5f) / SAMPLES_X;
    const float fy = (static_cast<float>(iy) + 0.5f) / SAMPLES_Y;
    return Vec2{box.mMin.x + (box.mMax.x - box.mMin.x) * fx, box.mMin.y + (box.mMax.y - box.mMin.y) * fy};
  };
  if (coversGrid(atCentre, obj, sample(0, 0), sample(SAMPLES_X - 1, SAMPLES_Y - 1))) return std::nullopt;
  Scene::HitTester scene = screen->scene().hitTester();
  for (int iy = 0; iy < SAMPLES_Y; ++iy) {
    for (int ix = 0; ix < SAMPLES_X; ++ix) {
      const Vec2 p = sample(ix, iy);
      if (isSelfOrInside(scene.at(p), obj)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace ft
