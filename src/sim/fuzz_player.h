// The fuzz player of `fifteen-two sim --player fuzz`: a seeded storm of input through the real input path.
//
// At random moments, animations and dialogs included, it taps any object of the screen or any
// point, taps one button again and again, drags any card anywhere (released inside and outside
// the hand zone, two at once), holds presses, presses back (opening and dismissing the quit
// dialog) and sends bursts of events within one loop step. Every event is queued on the app's
// input as a finger's would be, so hit testing decides what it reaches. A press that would leave
// the match (the quit dialog's Yes, the table menu's title or new match) is left out unless
// quitting is allowed, and so is a back press on the
// title screen that would quit the game. An automatic player inside makes the moves a match
// needs, so matches still end; when the storm has hidden the victory dialog (the back key does
// that), the way on is the one a person would take: back, Yes, and the title's Play.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_time.h"
#include "platform/random.h"
#include "platform/vec.h"
#include "sim/auto_player.h"

namespace ft {

class App;
class SceneObject;

struct FuzzOptions {
  bool mAllowQuit = false;  // may leave the match by the quit dialog or the menu (now and then: matches must still end)
};

// What the storm sent, by kind of gesture.
struct FuzzCounts {
  long mObjectTaps = 0;
  long mPointTaps = 0;
  long mRepeatedTaps = 0;
  long mDrags = 0;
  long mTwoFingerDrags = 0;
  long mHolds = 0;
  long mBacks = 0;
  long mBursts = 0;
  long mYesSpared = 0;   // presses left out because they would have left the match
  long mQuitSpared = 0;  // back presses left out because they would have quit the game
  long mNeededTaps = 0;  // the moves a match needs
  long mReturns = 0;     // times it went back to a table through the title
};

// "fuzz taps <n> point-taps <n> ... left <n>": what a run's storm sent, and how many matches
// the player left unfinished.
std::string fuzzLine(const FuzzCounts& counts, int left);

class FuzzPlayer {
 public:
  // needed: how the player inside makes the moves a match needs.
  FuzzPlayer(App& app, std::uint64_t seed, FuzzOptions options = {}, PlayerPolicy needed = PlayerPolicy::Auto);

  // Queues every event whose moment has come, and starts the next gesture when it is due.
  // True when it queued anything (delivered at the next loop step).
  bool act();
  // When act() next has work: may be now, and the run then steps again at the same moment.
  std::optional<GameTime> nextLook() const;
  const FuzzCounts& counts() const { return mCounts; }
  // What the storm may break beyond the table's own invariants: a card of the table at rest
  // (not moving, not held) lies on the screen, where a finger can reach it. None when all is well.
  std::optional<std::string> check();

 private:
  // The look itself, when its moment has come.
  std::optional<std::string> checkCards();
  enum class Kind { Press, Move, Release, Back };
  struct Event {
    GameTime mAt;
    Kind mKind;
    int mTouch;
    Vec2 mUi;
  };

  bool actNeeded();
  // Starts the gestures and queues the events whose moment has come.
  bool actDue(GameTime now);
  bool leaveOrReturn();
  void tapNeeded(const SceneObject* obj);
  void startGesture();
  void planTap(GameTime at, int touch, Vec2 ui);
  void planDrag(GameTime at, int touch, Vec2 from, Vec2 to);
  void plan(GameTime at, Kind kind, int touch = -1, Vec2 ui = {});
  bool deliver(const Event& e);
  bool wouldAnswerYes(Vec2 ui) const;
  bool wouldQuitTheGame() const;

  GameTime pause();
  int freeTouch();
  // The current screen's shown objects with a hit area, and its cards among them, in tree
  // order; read off the scene's own list of hit areas only when the scene has changed.
  struct Shown {
    std::uint64_t mVersion = 0;
    std::vector<SceneObject*> mWithArea, mCards;
    std::vector<SceneObject*> mEarlierWithArea;  // the last look's, to tell whether anything changed
    std::uint64_t mShapeVersion = 0;  // the tree's shape at the last look
    std::uint64_t mCardsMade = 0;     // counts the times mCards was made again
  };
  const Shown& shown() const;
  // Good until the next call of shown(): read them before looking again.
  const std::vector<SceneObject*>& objectsWithHitAreas() const { return shown().mWithArea; }
  const std::vector<SceneObject*>& cardObjects() const { return shown().mCards; }
  Vec2 pointOn(const SceneObject& obj);
  Vec2 anyPoint();
  Vec2 dropPoint();
  SceneObject* pick(const std::vector<SceneObject*>& from);

  App& mApp;
  Random mRandom;
  FuzzOptions mOptions;
  AutoPlayer mNeeded;
  std::vector<Event> mPlanned;  // kept sorted by mAt; events of one moment in the order planned
  // A set of the storm's few touch numbers, as bits.
  class Touches {
   public:
    static constexpr int MOST = 64;
    void insert(int t) { mBits |= bit(t); }
    // How many were erased, as a set's erase says.
    int erase(int t) {
      const bool had = count(t);
      mBits &= ~bit(t);
      return had ? 1 : 0;
    }
    bool count(int t) const { return (mBits & bit(t)) != 0; }
    bool empty() const { return mBits == 0; }

   private:
    static std::uint64_t bit(int t) { return t >= 0 && t < MOST ? std::uint64_t{1} << t : 0; }
    std::uint64_t mBits = 0;
  };
  Touches mDown;            // touches pressed and not yet released
  Touches mPlannedTouches;  // touches some planned gesture still uses
  Touches mSpared;          // touches whose press was left out: their moves and release go too
  std::vector<Event> mReady;  // scratch of act(): the events due now
  std::vector<SceneObject*> mButtons;  // scratch of a repeated tap: the buttons shown
  GameTime mNextGesture{0};
  std::optional<GameTime> mLeaveAt;
  GameTime mNextCheck{0};  // when the next step of the way back is taken
  FuzzCounts mCounts;
  mutable Shown mShown;
  // For each of mShown.mCards, the transform count at which check() last found it on the
  // screen (0: not yet): a card whose chain has not moved since lies there still.
  std::vector<std::uint64_t> mOnScreenAt;
  std::uint64_t mOnScreenMade = 0;  // the mCardsMade they belong to
  // The buttons that leave the match, found under their places (the quit dialog's panel, the
  // menu's panel and its new match question) in the tree of that shape.
  struct Leaving {
    std::uint64_t mShapeVersion = 0;
    std::array<SceneObject*, 3> mPlaces{};
    std::array<SceneObject*, 3> mButtons{};
    std::uint64_t mVersion = 0;  // the scene's version mShown was found at
    std::array<bool, 3> mShown{};
  };
  mutable Leaving mLeaving;
};

}  // namespace ft
