// TableCoach: the person's help at the table. The "Hint" button shows the throw or the lay the
// Hard level would make from what the person may see; the discard's prompt; cards that cannot
// be laid drawn dimmed, with the reason when one is tapped. It reads the table and the match and
// changes neither: what the computer does is the same with or without it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "platform/behaviour.h"
#include "platform/game_time.h"
#include "platform/scheduler.h"
#include "table/game_state.h"

namespace ft {

class GamePlayScript;
class LayoutTypes;
class SceneObject;
class Screen;

class TableCoach : public Behaviour {
 public:
  // How long the reason for a refused card stays up.
  static constexpr double REASON_SECONDS = 1.6;
  // A hinted card of the hand stands this far above its place.
  static constexpr float HINT_LIFT = 45;
  static constexpr float DIMMED_OPACITY = 0.45f;
  static constexpr std::size_t THROWS_SHOWN = 3;
  // The stored setting (0 or 1) that puts the hint on the other side of the table.
  static constexpr const char* PASS_31_REASON = "The count would pass 31";
  static constexpr const char* YOUR_CRIB_PROMPT = "Choose 2 cards for your crib";
  static constexpr const char* AIS_CRIB_PROMPT = "Choose 2 cards for the AI's crib";

  SceneObject* mHintButton = nullptr;
  SceneObject* mHintPanel = nullptr;
  std::vector<SceneObject*> mHintLines;  // the best throws, best first
  SceneObject* mDiscardPrompt = nullptr;
  SceneObject* mReason = nullptr;

  ~TableCoach() override;

  // The hint button: the best throw in the discard, the best lay in the play; nothing otherwise.
  void onHint();
  // The table refused a tapped card of the hand because it would pass 31.
  void explainPassing31();

  // The hint button (the same for either hand).
  SceneObject* hintButton() const { return mHintButton; }
  // The card objects the latest hint marks, while it stands.
  std::vector<SceneObject*> markedCards() const;

  void onStart() override;
  // The coach's work waits until the frame walk is over (update, run by mAfterWalk on the steps
  // the walk would reach the coach), so the walk has nothing of it to run.
  void onFrame() override;
  // The hint button, the prompt, the dimmed cards and the reason, brought up to date.
  void update();
  static void registerLayoutType(LayoutTypes& types);

 private:
  // What a hint was given for: once any of it changes, the hint no longer holds.
  using Moment = std::tuple<GameState, int, std::size_t, int, int, bool, std::size_t>;
  static Moment momentOf(const GamePlayScript& table);
  static bool canHintThrow(const GamePlayScript& table);
  static bool canHintLay(const GamePlayScript& table);

  void hintThrow(GamePlayScript& table);
  void hintLay(GamePlayScript& table);
  void mark(SceneObject* card, bool lift);
  void clearHint();
  void showPrompt(const GamePlayScript& table);
  void dimCards(const GamePlayScript& table);
  bool dimmedAsBefore(const GamePlayScript& table) const;

  struct Marked {
    SceneObject* mCard = nullptr;
    std::weak_ptr<const void> mLife;
    bool mLifted = false;
  };
  std::vector<Marked> mMarked;
  std::optional<Moment> mHintMoment;
  // The last lay hint and the match it was weighed for: the look-ahead gives the same card for
  // the same match, and a finger on the button asks again and again.
  std::optional<std::pair<MatchState, std::optional<Card>>> mLastLayHint;
  std::vector<std::pair<SceneObject*, std::weak_ptr<const void>>> mDimmed, mDimming;
  const char* mPromptText = nullptr;  // what the prompt's label says
  // The screen whose steps run the coach's work after their frame walk, and that call.
  Screen* mWalkScreen = nullptr;
  FrameCallbackId mAfterWalk = 0;
  GameTime mReasonUntil{0};
};

}  // namespace ft
