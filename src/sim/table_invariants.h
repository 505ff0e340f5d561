// The table's invariants, checked after every loop step of a headless run.
//
//   - every card of the hand's pack is in exactly one place: a hand, the crib, the laid cards
//     (the pile is part of them), the starter, or the deck (not dealt yet, or dealt back in the
//     show); in the show a hand is handed back through the laid cards, and the crib through the
//     dealer's hand;
//   - the count equals the pile's sum and never passes 31; the pile's records and objects are
//     in step;
//   - scores never fall;
//   - a declared winner has 121 or more and is the side that got there first (as seen from
//     outside, step by step).
// The phase watchdog lives with the run (sim/match_run.h), which knows what is pending.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/game_time.h"

namespace ft {

class GamePlayScript;
class SceneObject;

class TableInvariants {
 public:
  // The first broken invariant after this step, or none. A new table (a new match) starts
  // the checks afresh.
  std::optional<std::string> check(const GamePlayScript& table);

 private:
  std::optional<std::string> checkPile(const GamePlayScript& table) const;
  std::optional<std::string> checkPlaces(const GamePlayScript& table);
  std::optional<std::string> checkScores(const GamePlayScript& table);
  void notePack(const GamePlayScript& table);
  bool isStale(const SceneObject* card) const;

  // The table checked so far; a reloaded table may take the old one's address.
  std::weak_ptr<const void> mTable;
  std::int32_t mPlayerScore = 0;
  std::int32_t mAIScore = 0;
  std::int32_t mFirstSeenAtTarget = -1;  // the side seen first at 121 or more
  bool mBothSeenAtOnce = false;          // both got there within one step: either may be first
  // Card objects of earlier packs (the cut, earlier hands) left on the table: they belong to
  // no hand's pack. Kept with their life guards, since a freed object's address is reused.
  std::unordered_map<const SceneObject*, std::weak_ptr<const void>> mStale;
  std::int32_t mDeckTop = -1;
  std::string mFirstCode;
};

}  // namespace ft
