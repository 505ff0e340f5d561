// The automatic player of `fifteen-two sim`: it plays the person's side through the real input path.
//
// It looks at the table after every loop step and, when a move of the person is open, waits a
// short thinking time and then taps: a cut card, a hand card for the crib, the confirm button,
// a dialog's OK, a card for the play. Every tap is a press and a release queued on the app's
// input at the object's place on screen, so it goes through hit testing exactly as a finger
// would, at the next loop step. Its choices come from its own seeded generator. It needs only
// the App, so it can also drive a headless screenshot (a StepDriver).
// To teach it a new move: add a Move value, a case in findMove and one in perform.
//
// Its policy: `auto` lays by the computer's own choice among its enabled cards and taps after
// short thinking times; `random` taps any enabled card and presses dialog buttons after a
// random pause (from none at all, so it also taps the moment a move opens); `drag` chooses as
// `auto` does but drags its cards: a discard is let go over the crib, a laid card over the pile,
// and now and then a card is first dropped back inside the hand zone.
// Whatever its policy, it closes a full-screen advertisement with its close control, and when
// told to (a run from the title) it presses the title screen's play button.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "match/level.h"
#include "platform/game_time.h"
#include "platform/random.h"
#include "platform/vec.h"

namespace ft {

class App;
struct Card;
class SceneObject;
class GamePlayScript;

enum class PlayerPolicy { Auto, Random, Drag };
// "auto", "random" or "drag"; none for anything else.
std::optional<PlayerPolicy> parsePlayerPolicy(std::string_view name);

class AutoPlayer {
 public:
  AutoPlayer(App& app, std::uint64_t seed, PlayerPolicy policy = PlayerPolicy::Auto);

  // Looks at the table once; taps when a move is open and its thinking time is over.
  // True when it queued a tap (delivered at the next loop step).
  bool act();
  // When act() next wants to look, so the run can step to it; none while nothing is open.
  std::optional<GameTime> nextLook() const { return mReadyAt; }

  // Set: it throws and lays as the computer does at that level (over what the person may see)
  // instead of throwing at random and laying by the computer's first rule.
  void playAtLevel(std::optional<Level> level) { mLevel = level; }

  // Whether it presses the title screen's play button; off, it leaves the title alone.
  void setPressesPlay(bool on) { mPressesPlay = on; }

  // A point on obj where a tap reaches obj itself, not a card lying over it.
  std::optional<Vec2> visiblePoint(const SceneObject& obj) const;

 private:
  enum class Move { None, PickCut, OkCribDialog, Discard, Confirm, OkHandScore, LayCard, OkVictory, CloseAd, PressPlay };

  // The advertisement's cover and the title screen come before the table's own moves.
  Move findOpenMove() const;
  Move findMove(const GamePlayScript& table) const;
  bool perform(Move move, GamePlayScript* table);
  // Drags the card and lets it go with its centre at `centre` (drag policy).
  bool dragCard(SceneObject* card, Vec2 centre);
  bool dragOrTap(SceneObject* card, const SceneObject* towards);
  void tapAt(Vec2 ui);
  bool tapCard(SceneObject* card);
  bool tapButton(SceneObject* button);
  SceneObject* randomDraggable(const GamePlayScript& table);
  SceneObject* chosenDraggable(const GamePlayScript& table);
  SceneObject* thrownDraggable(const GamePlayScript& table);
  SceneObject* draggableOf(const GamePlayScript& table, const Card& card) const;
  double thinkingSeconds(Move move);

  App& mApp;
  Random mRandom;
  PlayerPolicy mPolicy;
  bool mPressesPlay = false;
  std::optional<Level> mLevel;
  Move mPending = Move::None;
  std::optional<GameTime> mReadyAt;
};

}  // namespace ft
