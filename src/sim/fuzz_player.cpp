// The fuzz player: plans gestures at random moments and queues their events on the app's input.
#include "sim/fuzz_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "input/ui_drag_drop_item_ex.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/design_space.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "cards/card_component.h"
#include "presentation/card_object.h"
#include "screens/quit_dialog.h"
#include "screens/title_scene_script.h"
#include "screens/tutorial_dialog.h"
#include "screens/victory_dialog.h"
#include "table/game_play_script.h"
#include "table/table_menu.h"

namespace ft {

namespace {

constexpr const char* YES_BUTTON = "YesButton";
constexpr const char* MENU_TITLE_BUTTON = "ToTitleButton";
constexpr const char* MENU_NEW_MATCH_YES_BUTTON = "NewMatchYesButton";
constexpr const char* PLAY_BUTTON = "PlayButton";
constexpr const char* OK_BUTTON = "OkButton";
// With --allow-quit, one press in this many on a way off the match (the quit dialog's Yes, the
// table menu's title or new match) goes through.
constexpr int ALLOWED_YES_ONE_IN = 40;
// The longest pause between two gestures: about three a second on average.
constexpr int MAX_PAUSE_MS = 1000;
// How often the storm's own invariant is looked at, in game time.
constexpr double CHECK_EVERY_SECONDS = 0.25;
// How long the way back waits at each step: a dialog slides in over 0.6 s.
constexpr double LEAVE_STEP_SECONDS = 1.0;
constexpr int FIRST_TOUCH = 1;  // the automatic player taps with touch 0
constexpr int LAST_TOUCH = 6;
static_assert(LAST_TOUCH < 64, "the touch sets hold 64 touches");
// A little past the design space's edges (1920 x 1080 about the centre): off-screen drops too.
constexpr int REACH_X = 1100;
constexpr int REACH_Y = 650;

// Relative weights of the gestures.
enum class Gesture { ObjectTap, PointTap, RepeatedTap, Drag, TwoFingerDrag, Hold, Back, Burst, Quiet };
struct Weighted {
  Gesture mGesture;
  int mWeight;
};
constexpr Weighted GESTURES[] = {
    {Gesture::ObjectTap, 28}, {Gesture::PointTap, 8}, {Gesture::RepeatedTap, 8},
    {Gesture::Drag, 22},      {Gesture::TwoFingerDrag, 7}, {Gesture::Hold, 5},
    {Gesture::Back, 6},       {Gesture::Burst, 8},     {Gesture::Quiet, 8},
};

// A card's hit area may sit on one of its parts.
const HitArea* hitAreaOf(const SceneObject& obj) {
  if (const HitArea* area = obj.get<HitArea>()) return area;
  for (std::size_t i = 0; i < obj.childCount(); ++i)
    if (const HitArea* area = hitAreaOf(*obj.childAt(i))) return area;
  return nullptr;
}

bool isDragged(const SceneObject& card) {
  const UIDragDropItemEx* drag = card.get<UIDragDropItemEx>();
  return drag && drag->mDragging;
}

Vec2 centreOf(const SceneObject& obj) {
  if (const HitArea* area = hitAreaOf(obj)) {
    const Vec3 c = area->worldBounds().center();
    return Vec2{c.x, c.y};
  }
  const Vec3 p = obj.worldPosition();
  return Vec2{p.x, p.y};
}

}  // namespace

std::string fuzzLine(const FuzzCounts& c, int left) {
  auto item = [](const char* name, long n) { return std::string(" ") + name + " " + std::to_string(n); };
  return std::string("fuzz") + item("taps", c.mObjectTaps) + item("point-taps", c.mPointTaps) +
         item("repeated-taps", c.mRepeatedTaps) + item("drags", c.mDrags) + item("two-finger-drags", c.mTwoFingerDrags) +
         item("holds", c.mHolds) + item("backs", c.mBacks) + item("bursts", c.mBursts) +
         item("yes-spared", c.mYesSpared) + item("quit-spared", c.mQuitSpared) + item("needed", c.mNeededTaps) +
         item("returns", c.mReturns) + item("left", left);
}

FuzzPlayer::FuzzPlayer(App& app, std::uint64_t seed, FuzzOptions options, PlayerPolicy needed)
    : mApp(app), mRandom(seed), mOptions(options), mNeeded(app, seed ^ 0x5bd1e995u, needed), mNextGesture(app.now()) {}

std::optional<GameTime> FuzzPlayer::nextLook() const {
  GameTime next = mNextGesture;
  if (!mPlanned.empty()) next = std::min(next, mPlanned.front().mAt);
  if (const auto needed = mNeeded.nextLook()) next = std::min(next, *needed);
  if (mLeaveAt) next = std::min(next, *mLeaveAt);
  return next;
}

bool FuzzPlayer::actNeeded() {
  // Mostly at a table with a match under way: nothing to leave or return to.
  const GamePlayScript* table = GamePlayScript::mInstance;
  if (table && table->mMatchWinner == GamePlayScript::NONE && !mLeaveAt) return mNeeded.act();
  if (leaveOrReturn()) return true;
  return mNeeded.act();
}

bool FuzzPlayer::leaveOrReturn() {
  const GamePlayScript* table = GamePlayScript::mInstance;
  const TitleSceneScript* title = TitleSceneScript::mInstance;
  // On the title: close the tutorial if the storm opened it, then play.
  const bool onTitle = !table && title;
  // At a table whose match is over and whose victory dialog the back key has hidden.
  const bool stuck = table && table->mMatchWinner != GamePlayScript::NONE && table->mVictoryDialog &&
                     !table->mVictoryDialog->isShowing;
  if (!onTitle && !stuck) {
    mLeaveAt.reset();
    return false;
  }
  const GameTime now = mApp.now();
  if (!mLeaveAt) mLeaveAt = now + seconds(LEAVE_STEP_SECONDS);
  if (now < *mLeaveAt) return false;
  mLeaveAt = now + seconds(LEAVE_STEP_SECONDS);
  Screen* screen = mApp.currentScreen();
  if (!screen) return false;
  if (onTitle) {
    if (title->mTutorialDialog && title->mTutorialDialog->isShowing) {
      tapNeeded(title->mTutorialDialog->panel() ? title->mTutorialDialog->panel()->findInTree(OK_BUTTON) : nullptr);
    } else {
      tapNeeded(screen->scene().findAnywhere(PLAY_BUTTON));
      ++mCounts.mReturns;
    }
    return true;
  }
  if (table->mQuitDialog && table->mQuitDialog->isShowing) {
    tapNeeded(table->mQuitDialog->panel() ? table->mQuitDialog->panel()->findInTree(YES_BUTTON) : nullptr);
  } else {
    mApp.input().pressBack();
  }
  return true;
}

void FuzzPlayer::tapNeeded(const SceneObject* obj) {
  if (!obj || !obj->isActiveInHierarchy()) return;
  const std::optional<Vec2> at = mNeeded.visiblePoint(*obj);
  if (!at) return;
  Input& input = mApp.input();
  input.press(0, input.uiToScreen(*at));
  input.release(0, input.uiToScreen(*at));
}

bool FuzzPlayer::act() {
  const GameTime now = mApp.now();
  bool queued = false;
  if (actNeeded()) {
    ++mCounts.mNeededTaps;
    queued = true;
  }
  // Most steps have no gesture to start and no event due.
  if (mNextGesture > now && (mPlanned.empty() || mPlanned.front().mAt > now)) return queued;
  return actDue(now) || queued;
}

bool FuzzPlayer::actDue(GameTime now) {
  // A pause of 0 starts the next gesture in the same step: one burst more.
  while (mNextGesture <= now) {
    startGesture();
    mNextGesture = now + pause();
  }
  std::size_t due = 0;
  while (due < mPlanned.size() && mPlanned[due].mAt <= now) ++due;
  bool queued = false;
  if (due == 0) return queued;
  mReady.assign(mPlanned.begin(), mPlanned.begin() + static_cast<std::ptrdiff_t>(due));
  mPlanned.erase(mPlanned.begin(), mPlanned.begin() + static_cast<std::ptrdiff_t>(due));
  for (const Event& e : mReady) queued = deliver(e) || queued;
  return queued;
}

GameTime FuzzPlayer::pause() {
  // Now and then at once or a frame later (a burst), mostly within a second.
  const int roll = mRandom.below(10);
  if (roll < 2) return GameTime{0};
  if (roll < 4) return FRAME_PERIOD * mRandom.below(2);
  return seconds(mRandom.below(MAX_PAUSE_MS) / 1000.0);
}

void FuzzPlayer::plan(GameTime at, Kind kind, int touch, Vec2 ui) {
  Event e{at, kind, touch, ui};
  // Its order is the latest: it goes after every event not later than it, which mostly means
  // at the end, so the place is looked for from there.
  auto it = mPlanned.end();
  while (it != mPlanned.begin() && std::prev(it)->mAt > e.mAt) --it;
  mPlanned.insert(it, e);
  if (touch >= 0) mPlannedTouches.insert(touch);
}

void FuzzPlayer::planTap(GameTime at, int touch, Vec2 ui) {
  plan(at, Kind::Press, touch, ui);
  // Released in the same step, or a frame or two later.
  plan(at + FRAME_PERIOD * mRandom.below(3), Kind::Release, touch, ui);
}

void FuzzPlayer::planDrag(GameTime at, int touch, Vec2 from, Vec2 to) {
  plan(at, Kind::Press, touch, from);
  const int moves = 1 + mRandom.below(10);
  GameTime t = at;
  for (int i = 1; i <= moves; ++i) {
    t += FRAME_PERIOD * mRandom.below(3);
    const float f = static_cast<float>(i) / static_cast<float>(moves);
    plan(t, Kind::Move, touch, Vec2{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
  }
  plan(t + FRAME_PERIOD * mRandom.below(2), Kind::Release, touch, to);
}

void FuzzPlayer::startGesture() {
  int total = 0;
  for (const Weighted& w : GESTURES) total += w.mWeight;
  int roll = mRandom.below(total);
  Gesture g = Gesture::Quiet;
  for (const Weighted& w : GESTURES) {
    if (roll < w.mWeight) {
      g = w.mGesture;
      break;
    }
    roll -= w.mWeight;
  }
  const GameTime now = mApp.now();
  switch (g) {
    case Gesture::ObjectTap: {
      const int touch = freeTouch();
      SceneObject* obj = pick(objectsWithHitAreas());
      if (touch < 0 || !obj) return;
      planTap(now, touch, pointOn(*obj));
      ++mCounts.mObjectTaps;
      return;
    }
    case Gesture::PointTap: {
      const int touch = freeTouch();
      if (touch < 0) return;
      planTap(now, touch, anyPoint());
      ++mCounts.mPointTaps;
      return;
    }
    case Gesture::RepeatedTap: {
      std::vector<SceneObject*>& buttons = mButtons;
      buttons.clear();
      for (SceneObject* o : objectsWithHitAreas())
        if (o->get<Button>()) buttons.push_back(o);
      SceneObject* button = pick(buttons);
      const int touch = freeTouch();
      if (!button || touch < 0) return;
      const Vec2 at = centreOf(*button);
      GameTime t = now;
      for (int i = 2 + mRandom.below(5); i > 0; --i) {
        plan(t, Kind::Press, touch, at);
        plan(t, Kind::Release, touch, at);
        t += FRAME_PERIOD * mRandom.below(3);  // several in one step, or one a frame
      }
      ++mCounts.mRepeatedTaps;
      return;
    }
    case Gesture::Drag:
    case Gesture::TwoFingerDrag: {
      const int fingers = g == Gesture::Drag ? 1 : 2;
      for (int f = 0; f < fingers; ++f) {
        SceneObject* card = pick(cardObjects());
        const int touch = freeTouch();
        if (!card || touch < 0) return;
        // One draw a statement: the order of a call's arguments differs between compilers.
        const GameTime start = now + FRAME_PERIOD * mRandom.below(3);
        const Vec2 from = pointOn(*card);
        const Vec2 to = dropPoint();
        planDrag(start, touch, from, to);
      }
      ++(fingers == 1 ? mCounts.mDrags : mCounts.mTwoFingerDrags);
      return;
    }
    case Gesture::Hold: {
      SceneObject* card = pick(cardObjects());
      const int touch = freeTouch();
      if (!card || touch < 0) return;
      const Vec2 at = pointOn(*card);
      plan(now, Kind::Press, touch, at);
      plan(now + seconds(0.3 + mRandom.below(1200) / 1000.0), Kind::Release, touch, at);
      ++mCounts.mHolds;
      return;
    }
    case Gesture::Back: {
      plan(now, Kind::Back);
      const int roll2 = mRandom.below(5);
      if (roll2 == 0) plan(now, Kind::Back);  // twice in one frame: one key press
      if (roll2 == 1) plan(now + seconds(0.05 + mRandom.below(800) / 1000.0), Kind::Back);
      ++mCounts.mBacks;
      return;
    }
    case Gesture::Burst: {
      for (int i = 3 + mRandom.below(6); i > 0; --i) {
        const int touch = freeTouch();
        if (mRandom.below(6) == 0) {
          plan(now, Kind::Back);
        } else if (touch >= 0) {
          SceneObject* obj = mRandom.below(2) ? pick(objectsWithHitAreas()) : nullptr;
          const Vec2 at = obj ? pointOn(*obj) : anyPoint();
          plan(now, Kind::Press, touch, at);
          plan(now, Kind::Release, touch, at);
        }
      }
      ++mCounts.mBursts;
      return;
    }
    case Gesture::Quiet:
      return;
  }
}

bool FuzzPlayer::deliver(const Event& e) {
  Input& input = mApp.input();
  switch (e.mKind) {
    case Kind::Back:
      if (wouldQuitTheGame()) {
        ++mCounts.mQuitSpared;
        return false;
      }
      input.pressBack();
      return true;
    case Kind::Press:
      mSpared.erase(e.mTouch);
      // Even when allowed, most are spared: a storm that left every match would finish none.
      if (wouldAnswerYes(e.mUi) && (!mOptions.mAllowQuit || mRandom.below(ALLOWED_YES_ONE_IN) != 0)) {
        mSpared.insert(e.mTouch);
        ++mCounts.mYesSpared;
        return false;
      }
      mDown.insert(e.mTouch);
      input.press(e.mTouch, input.uiToScreen(e.mUi));
      return true;
    case Kind::Move:
      if (mSpared.count(e.mTouch)) return false;
      input.move(e.mTouch, input.uiToScreen(e.mUi));
      return true;
    case Kind::Release: {
      // The touch is free again once no planned event names it.
      const bool stillPlanned = std::any_of(mPlanned.begin(), mPlanned.end(),
                                            [&](const Event& p) { return p.mTouch == e.mTouch; });
      if (!stillPlanned) mPlannedTouches.erase(e.mTouch);
      if (mSpared.erase(e.mTouch)) return false;
      mDown.erase(e.mTouch);
      input.release(e.mTouch, input.uiToScreen(e.mUi));
      return true;
    }
  }
  return false;
}

bool FuzzPlayer::wouldAnswerYes(Vec2 ui) const {
  // Input is delivered before the next step changes anything, so this scene is the one it meets.
  Screen* screen = mApp.currentScreen();
  const GamePlayScript* table = GamePlayScript::mInstance;
  if (!screen || !table) return false;
  // Every way off the match under way: the quit dialog's Yes, the menu's title and new match.
  SceneObject* const places[] = {table->mQuitDialog ? table->mQuitDialog->panel() : nullptr,
                                 table->mMenu ? table->mMenu->mPanel : nullptr,
                                 table->mMenu ? table->mMenu->mNewMatchQuestion : nullptr};
  // Looked for again only when the tree has changed shape or the places are others.
  Leaving& found = mLeaving;
  const std::uint64_t shape = screen->scene().shapeVersion();
  if (found.mShapeVersion != shape || !std::equal(std::begin(places), std::end(places), found.mPlaces.begin())) {
    static constexpr const char* NAMES[] = {YES_BUTTON, MENU_TITLE_BUTTON, MENU_NEW_MATCH_YES_BUTTON};
    for (std::size_t i = 0; i < found.mButtons.size(); ++i) {
      found.mPlaces[i] = places[i];
      found.mButtons[i] = places[i] ? places[i]->findInTree(NAMES[i]) : nullptr;
    }
    found.mShapeVersion = shape;
    found.mVersion = 0;
  }
  // Which of them are shown changes only with the scene's version.
  if (found.mVersion != screen->scene().version()) {
    found.mVersion = screen->scene().version();
    for (std::size_t i = 0; i < found.mButtons.size(); ++i)
      found.mShown[i] = found.mButtons[i] && found.mButtons[i]->isActiveInHierarchy();
  }
  for (std::size_t i = 0; i < found.mButtons.size(); ++i) {
    if (!found.mShown[i]) continue;
    const SceneObject* yes = found.mButtons[i];
    // Most presses are nowhere near it: look closer only inside its box.
    // The cheap square about its centre first: it surely holds the box.
    const HitArea* area = yes->get<HitArea>();
    if (area && (!area->mayContainXY(ui) || !area->containsXY(ui))) continue;
    // The menu lying over it may close earlier in the same burst and leave the press to it.
    const TableMenu* menu = table->mMenu;
    for (const SceneObject* o = screen->scene().hitTest(ui); o; o = o->parent())
      if (o == yes || (menu && (o == menu->mBackdrop || o == menu->mPanel || o == menu->mNewMatchQuestion)))
        return true;
  }
  return false;
}

std::optional<std::string> FuzzPlayer::check() {
  // A card left out of reach stays there: a look now and then finds it as surely as every step.
  if (mApp.now() < mNextCheck) return std::nullopt;
  return checkCards();
}

// Apart from check, which runs every step: most steps only read the time.
std::optional<std::string> FuzzPlayer::checkCards() {
  mNextCheck = mApp.now() + seconds(CHECK_EVERY_SECONDS);
  Screen* screen = mApp.currentScreen();
  if (!screen || !GamePlayScript::mInstance) return std::nullopt;
  auto offScreen = [](Vec3 p) { return std::abs(p.x) > DESIGN_WIDTH / 2 || std::abs(p.y) > DESIGN_HEIGHT / 2; };
  const std::vector<SceneObject*>& cards = cardObjects();
  if (mOnScreenMade != mShown.mCardsMade || mOnScreenAt.size() != cards.size()) {
    mOnScreenAt.assign(cards.size(), 0);
    mOnScreenMade = mShown.mCardsMade;
  }
  const std::uint64_t now = SceneObject::transformCount();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const SceneObject* card = cards[i];
    // Found on the screen before and nothing on its chain has moved since: it lies there still.
    // A card holds its hit area, so the pushed-down stamp answers without the walk up.
    std::uint64_t& seen = mOnScreenAt[i];
    if (seen != 0 && card->hitsMovedAt() <= seen) continue;
    // Still where it was last found on the screen: it passes, at rest or not.
    if (const Vec3* kept = card->keptWorldPosition(); kept && !offScreen(*kept)) {
      seen = now;
      continue;
    }
    seen = 0;
    // A dragged card is where the finger is, and the storm's fingers reach past the edges; with
    // no finger down a card that still thinks it is dragged is stuck, and is looked at too.
    if (screen->tweens().isMoving(*card) || (!mDown.empty() && isDragged(*card))) continue;
    const Vec3 p = card->worldPosition();
    if (offScreen(p))
      return "a card at rest lies off the screen, out of reach, at (" + std::to_string(static_cast<int>(p.x)) + ", " +
             std::to_string(static_cast<int>(p.y)) + ")";
    seen = now;
  }
  return std::nullopt;
}

bool FuzzPlayer::wouldQuitTheGame() const {
  // On the title the back key quits unless it closes the tutorial, and a tap in the same step
  // may close the tutorial first: the storm leaves the back key alone there.
  return !GamePlayScript::mInstance && TitleSceneScript::mInstance;
}

int FuzzPlayer::freeTouch() {
  std::array<int, LAST_TOUCH - FIRST_TOUCH + 1> free{};
  int count = 0;
  for (int t = FIRST_TOUCH; t <= LAST_TOUCH; ++t)
    if (!mPlannedTouches.count(t) && !mDown.count(t)) free[static_cast<std::size_t>(count++)] = t;
  if (count == 0) return -1;
  return free[static_cast<std::size_t>(mRandom.below(count))];
}

const FuzzPlayer::Shown& FuzzPlayer::shown() const {
  Screen* s = mApp.currentScreen();
  const std::uint64_t version = s ? s->scene().version() : 0;
  if (version == mShown.mVersion && s) return mShown;
  mShown.mVersion = version;
  // Kept lists, refilled: no allocation once they have grown.
  mShown.mEarlierWithArea.swap(mShown.mWithArea);
  const SceneObject* root = s ? &s->scene().root() : nullptr;
  if (root && root->activeSelf() && !root->isDestroyed())
    s->scene().hitObjectsInTreeOrder(mShown.mWithArea);
  else
    mShown.mWithArea.clear();
  // Mostly only depths or what holds no hit area changed: the cards stand as they were. A
  // tree of the same shape has made no object that could take a listed one's address.
  const std::uint64_t shape = s ? s->scene().shapeVersion() : 0;
  if (shape == mShown.mShapeVersion && mShown.mWithArea == mShown.mEarlierWithArea) return mShown;
  mShown.mShapeVersion = shape;
  ++mShown.mCardsMade;
  mShown.mCards.clear();
  // A card carries its own hit area.
  for (SceneObject* obj : mShown.mWithArea)
    if (obj->get<CardComponent>()) mShown.mCards.push_back(obj);
  return mShown;
}

Vec2 FuzzPlayer::pointOn(const SceneObject& obj) {
  // Anywhere on its hit area: what lies over that spot gets the press, as under a finger.
  const HitArea* area = hitAreaOf(obj);
  if (!area) return centreOf(obj);
  const Box box = area->worldBounds();
  const float fx = 0.1f + 0.8f * static_cast<float>(mRandom.below(1001)) / 1000.0f;
  const float fy = 0.1f + 0.8f * static_cast<float>(mRandom.below(1001)) / 1000.0f;
  return Vec2{box.mMin.x + (box.mMax.x - box.mMin.x) * fx, box.mMin.y + (box.mMax.y - box.mMin.y) * fy};
}

Vec2 FuzzPlayer::anyPoint() {
  const int x = mRandom.below(2 * REACH_X + 1) - REACH_X;
  const int y = mRandom.below(2 * REACH_Y + 1) - REACH_Y;
  return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

Vec2 FuzzPlayer::dropPoint() {
  // Half the drops aim at an object (the hand zone, the pile, the crib, a button), half anywhere.
  if (mRandom.below(2) == 0) {
    if (SceneObject* target = pick(objectsWithHitAreas())) return centreOf(*target);
  }
  return anyPoint();
}

SceneObject* FuzzPlayer::pick(const std::vector<SceneObject*>& from) {
  if (from.empty()) return nullptr;
  return from[static_cast<std::size_t>(mRandom.below(static_cast<int>(from.size())))];
}

}  // namespace ft
