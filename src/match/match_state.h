// The state of a match as one plain value: copy it, compare it, keep it; moves change it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "match/level.h"
#include "match/match_origin.h"
#include "rules/side.h"
#include "platform/random.h"

namespace ft {

inline constexpr std::int32_t MATCH_TARGET = 121;
// A loser short of this is skunked.
inline constexpr std::int32_t SKUNK_LINE = 91;
inline constexpr std::size_t CUT_SIZE = 20;
inline constexpr std::size_t HAND_SIZE = 6;

enum class MatchPhase {
  Cut,      // each side picks a cut card; the lower has the first crib
  Discard,  // the hand is dealt; the person throws two cards to the crib
  Play,     // the cards are laid one by one, the count never past 31
  Show,     // the non-dealer's hand, the dealer's hand, then the crib are counted
  Over,     // a side has reached 121
};

// The front peg is the score; the back peg stays where the front one was before the last score.
struct Pegs {
  std::int32_t mFront = 0;
  std::int32_t mBack = 0;
  // A score: the back peg jumps ahead of the front by the points.
  void advance(std::int32_t points) {
    mBack = mFront;
    mFront += points;
  }
  friend bool operator==(const Pegs&, const Pegs&) = default;
};

struct CribCard {
  Card mCard;
  Side mThrownBy = Side::You;
  friend bool operator==(const CribCard&, const CribCard&) = default;
};

// One score of the hand: who, how many, why and with which cards.
struct MatchScore {
  Side mSide = Side::You;
  std::int32_t mPoints = 0;
  std::string mReason;  // as the rules give it
  std::vector<Card> mCards;
  friend bool operator==(const MatchScore&, const MatchScore&) = default;
};

// A side's points in the match so far by where they came from: the play (with a jack turned
// up), its own hand's show, and the crib's.
struct PointsBySource {
  std::int32_t mPlay = 0;
  std::int32_t mHand = 0;
  std::int32_t mCrib = 0;
  friend bool operator==(const PointsBySource&, const PointsBySource&) = default;
};

struct MatchState {
  // Draws every pack of the match; seeded once, at the start.
  Random mRandom;
  Level mLevel = Level::Easy;  // how the computer throws and lays
  // Seeds the computer's own draws (the Hard look-ahead), apart from the packs' generator.
  std::uint64_t mChoiceSeed = 0;
  MatchPhase mPhase = MatchPhase::Cut;
  // A dialog waits for its OK: the cut's result, or a count of the show.
  bool mAwaitsAcknowledge = false;
  std::int32_t mHandNumber = 0;  // 1 from the first deal
  Side mDealer = Side::Computer;  // the owner of the crib
  std::optional<Side> mTurn = Side::You;  // none in the show and once the match is over

  // The current pack (the cut's during the cut) in dealing order, and how much of it is dealt.
  std::vector<Card> mPack;
  std::size_t mDealt = 0;
  std::vector<Card> mCut;  // the cut cards not picked
  std::optional<Card> mYourCut;
  std::optional<Card> mComputersCut;

  // Cards still held; the dealt hands are kept in rank order.
  std::vector<Card> mYourHand;
  std::vector<Card> mComputersHand;
  std::vector<CribCard> mCrib;  // the person's two first
  std::optional<Card> mStarter;

  // The play: the current count's pile, every card each side has laid this hand, and Go.
  std::vector<Card> mPile;
  std::int32_t mCount = 0;
  std::vector<Card> mYourLaid;
  std::vector<Card> mComputersLaid;
  std::optional<Side> mLastLaid;
  std::optional<Side> mFirstGo;  // leads the next count
  bool mYouSaidGo = false;
  bool mComputerSaidGo = false;
  // The count at which each side said Go in this count.
  std::optional<std::int32_t> mYourGoCount;
  std::optional<std::int32_t> mComputersGoCount;

  std::int32_t mCountsShown = 0;  // the show's counts done this hand, 0 to 3

  Pegs mYourPegs;
  Pegs mComputersPegs;
  std::vector<MatchScore> mAwards;  // this hand's scores so far, in order
  PointsBySource mYourPoints;
  PointsBySource mComputersPoints;
  std::int32_t mYourBestHand = 0;  // the person's best count of its own hand in the show
  MatchOrigin mOrigin;  // for the statistics' replay line
  std::optional<Side> mWinner;

  friend bool operator==(const MatchState&, const MatchState&) = default;

  std::vector<Card>& handOf(Side side) { return side == Side::You ? mYourHand : mComputersHand; }
  const std::vector<Card>& handOf(Side side) const { return side == Side::You ? mYourHand : mComputersHand; }
  std::vector<Card>& laidBy(Side side) { return side == Side::You ? mYourLaid : mComputersLaid; }
  const std::vector<Card>& laidBy(Side side) const { return side == Side::You ? mYourLaid : mComputersLaid; }
  Pegs& pegsOf(Side side) { return side == Side::You ? mYourPegs : mComputersPegs; }
  const Pegs& pegsOf(Side side) const { return side == Side::You ? mYourPegs : mComputersPegs; }
  PointsBySource& pointsOf(Side side) { return side == Side::You ? mYourPoints : mComputersPoints; }
  std::int32_t scoreOf(Side side) const { return pegsOf(side).mFront; }
  bool isOver() const { return mPhase == MatchPhase::Over; }
};

}  // namespace ft
