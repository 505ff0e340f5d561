// Matches set up by hand and driven by a few words, for the tables of moves in and events out.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "match/match.h"
#include "support/card_literals.h"

namespace ft::test {

inline std::vector<Card> cardsOf(const std::string& notations) {
  std::vector<Card> cards;
  std::istringstream words(notations);
  for (std::string word; words >> word;) cards.push_back(card(word));
  return cards;
}

inline std::vector<std::string> linesOf(const std::vector<MatchEvent>& events) {
  std::vector<std::string> lines;
  for (const MatchEvent& e : events) lines.push_back(describeEvent(e));
  return lines;
}

// A play under way: the hands still held, the cards laid so far this count (alternating from
// the non-dealer is not assumed: `pileBy` says who laid each), the starter, scores of 0.
struct PlaySetup {
  Side dealer = Side::Computer;
  Side turn = Side::You;
  const char* yours = "";
  const char* computers = "";
  const char* pile = "";
  Side pileBy = Side::Computer;  // who laid the pile's last card
  const char* starter = "KD";
};

inline MatchState playState(const PlaySetup& p) {
  MatchState s = startMatch(1);
  s.mPhase = MatchPhase::Play;
  s.mCut.clear();
  s.mHandNumber = 1;
  s.mDealer = p.dealer;
  s.mTurn = p.turn;
  s.mYourHand = cardsOf(p.yours);
  s.mComputersHand = cardsOf(p.computers);
  s.mPile = cardsOf(p.pile);
  for (const Card& c : s.mPile) s.mCount += c.mValue;
  s.laidBy(p.pileBy) = s.mPile;
  if (!s.mPile.empty()) s.mLastLaid = p.pileBy;
  s.mStarter = card(p.starter);
  return s;
}

// "lay YOU 5H", "lay AI" (the computer's own choice), "ack", "discard 5H 10S", "cut YOU 3".
inline MatchMove moveOf(const MatchState& s, const std::string& words) {
  std::istringstream in(words);
  std::string verb, who, rest;
  in >> verb >> who;
  std::getline(in, rest);
  const Side side = who == "AI" ? Side::Computer : Side::You;
  if (verb == "ack") return acknowledgeMove();
  if (verb == "cut") return pickCutMove(side, static_cast<std::size_t>(std::stoul(rest)));
  if (verb == "discard") {
    const std::vector<Card> two = cardsOf(who + rest);
    return discardMove(two.at(0), two.at(1));
  }
  if (verb == "lay" && side == Side::Computer && rest.empty()) {
    const auto chosen = computersLay(s);
    EXPECT_TRUE(chosen.has_value()) << "the computer has no lay in: " << words;
    return chosen.value_or(layMove(side, Card{}));
  }
  return layMove(side, card(rest.substr(rest.find_first_not_of(' '))));
}

// Applies each move in turn and gives every event line, in order.
inline std::vector<std::string> play(MatchState& s, const std::vector<std::string>& moves) {
  std::vector<std::string> lines;
  for (const std::string& words : moves) {
    const std::vector<std::string> more = linesOf(applyMove(s, moveOf(s, words)));
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

// The person's move of a plain player, or the computer's when it is on turn: acknowledge, cut
// the first card (the computer the middle one), throw the first two, lay the first card that fits.
inline std::optional<MatchMove> plainMove(const MatchState& s) {
  if (s.mAwaitsAcknowledge) return acknowledgeMove();
  switch (s.mPhase) {
    case MatchPhase::Cut:
      return pickCutMove(*s.mTurn, s.mTurn == Side::You ? 0 : s.mCut.size() / 2);
    case MatchPhase::Discard: return discardMove(s.mYourHand[0], s.mYourHand[1]);
    case MatchPhase::Play:
      if (s.mTurn == Side::Computer) return computersLay(s);
      for (const Card& c : s.mYourHand)
        if (isMoveAllowed(s, layMove(Side::You, c))) return layMove(Side::You, c);
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace ft::test
