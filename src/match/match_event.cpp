// The events as text lines, for logs and tests.
#include "match/match_event.h"

#include "cards/card_notation.h"

namespace ft {

namespace {

// Renders an event as one line of text by picking, for its kind, the fields that kind fills in.
// Side and cards are formatted up front whatever the kind, so an event without a side still yields
// a line, with NONE where a side would stand.
std::string cardsText(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards) {
    if (!text.empty()) text += ' ';
    text += cardNotation(card);
  }
  return text;
}

std::string sideText(const MatchEvent& e) { return e.mSide ? sideName(*e.mSide) : "NONE"; }

// Drops leading spaces only; a reason of nothing but spaces gives an empty text.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string describeEvent(const MatchEvent& e) {
  const std::string side = sideText(e);
  const std::string cards = cardsText(e.mCards);
  switch (e.mKind) {
    case MatchEventKind::CutPicked: return "cut " + side + " " + cards;
    case MatchEventKind::CutWon: return "first crib " + side;
    case MatchEventKind::Dealt: return "dealt " + side + " " + cards;
    case MatchEventKind::Discarded: return "crib " + side + " " + cards;
    case MatchEventKind::StarterTurned: return "starter " + cards;
    case MatchEventKind::Laid: return "laid " + side + " " + cards + " count " + std::to_string(e.mCount);
    case MatchEventKind::Scored:
      // The count field holds the side's new score here, whereas for a lay it is the play's count;
      // with no cards the brackets go too.
      return "score " + side + " " + std::to_string(e.mPoints) + " " + trimmed(e.mReason) + " total " +
             std::to_string(e.mCount) + (cards.empty() ? "" : " (" + cards + ")");
    case MatchEventKind::SaidGo: return "go " + side;
    case MatchEventKind::CountOver: return "count over";
    case MatchEventKind::PlayOver: return "play over";
    case MatchEventKind::ShowCounting: return "show " + side + (e.mIsCrib ? " crib " : " hand ") + cards;
    case MatchEventKind::ShowCounted:
      return "counted " + side + (e.mIsCrib ? " crib " : " hand ") + std::to_string(e.mPoints);
    case MatchEventKind::HandOver: return "hand over";
    case MatchEventKind::MatchOver: return "match over " + side;
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return "?";
}

}  // namespace ft
