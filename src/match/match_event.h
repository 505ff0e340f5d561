// What a move makes happen, in order, for the table to show: moves in, events out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "rules/side.h"
#include "rules/turn_rule.h"

namespace ft {

enum class MatchEventKind {
  CutPicked,      // side, the card
  CutWon,         // side: it has the first crib
  Dealt,          // side, the card
  Discarded,      // side, its two cards for the crib
  StarterTurned,  // the card
  Laid,           // side, the card, the new count
  Scored,         // side, points, reason, the cards that made it, the side's new score
  SaidGo,         // side; once a count
  CountOver,      // the pile is cleared and the count starts again at 0
  PlayOver,       // both hands are laid out
  ShowCounting,   // side, whether it is the crib, the four cards, then the starter
  ShowCounted,    // side, whether it is the crib, the count's points: its dialog waits for OK
  HandOver,       // the deal passes to the other side
  MatchOver,      // side: the winner
};

struct MatchEvent {
  MatchEventKind mKind = MatchEventKind::HandOver;
  std::optional<Side> mSide;
  std::vector<Card> mCards;
  std::int32_t mPoints = 0;
  std::string mReason;
  std::int32_t mCount = 0;  // Laid: the count; Scored: the side's score after it
  bool mIsCrib = false;
  // Scored: the Go point or the play's last card, which the table shows when the turn passes,
  // not with the laid card's own scores.
  bool mIsGoPoint = false;
  // Scored: this score brings its side to 121; MatchOver follows it.
  bool mWinsMatch = false;
  // Laid: what the turn rule gave after the card's first score (none when that score ended
  // the match). It stands here because a later score of the card may end the match before
  // the count over or the play over it leads to.
  std::optional<PlayNext> mNext;
  friend bool operator==(const MatchEvent&, const MatchEvent&) = default;
};

// One line per event, cards in the short notation: "laid AI 5H count 15",
// "score YOU 2 15 for total 17 (10S 5H)".
std::string describeEvent(const MatchEvent& event);

}  // namespace ft
