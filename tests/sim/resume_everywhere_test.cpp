// A table opened at any state a match passes through between two moves plays on to a valid
// end: the saved match is read back, every card finds its place (the invariants hold at every
// step), the table and the match agree, and the finished match leaves no file behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "match/match.h"
#include "match/match_json.h"
#include "platform/headless/harness.h"
#include "presentation/peg_board.h"
#include "support/player_kinds.h"
#include "support/temp_dir.h"
#include "table/game_play_script.h"
#include "save/match_store.h"

namespace ft::test {
namespace {

// Every state of one seeded match, the person moving at random.
std::vector<MatchState> statesOfAMatch(std::uint64_t seed) {
  Random person(seed * 977);
  MatchState s = startMatch(seed);
  std::vector<MatchState> states{s};
  while (!s.isOver()) {
    std::optional<MatchMove> move;
    if (s.mAwaitsAcknowledge) {
      move = acknowledgeMove();
    } else if (s.mPhase == MatchPhase::Cut) {
      move = pickCutMove(*s.mTurn, static_cast<std::size_t>(person.below(static_cast<int>(s.mCut.size()))));
    } else if (s.mPhase == MatchPhase::Discard) {
      move = discardMove(s.mYourHand[1], s.mYourHand[4]);
    } else if (s.mTurn == Side::Computer) {
      move = computersLay(s);
    } else {
      for (const Card& c : s.mYourHand)
        if (!move && isMoveAllowed(s, layMove(Side::You, c))) move = layMove(Side::You, c);
    }
    EXPECT_TRUE(move.has_value());
    if (!move) break;
    applyMove(s, *move);
    if (!s.isOver()) states.push_back(s);
  }
  return states;
}

void expectResumesToAnEnd(const std::vector<MatchState>& states, std::size_t every, const PlayerKind& kind) {
  for (std::size_t i = 0; i < states.size(); i += every) {
    SCOPED_TRACE(std::string(kind.name) + ", state " + std::to_string(i) + " of " + std::to_string(states.size()));
    // A flush per move: these runs save some hundred times each, in memory where there is room.
    std::error_code ec;
    TempDir dir(std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path());
    const MatchStore store(dir.path());
    ASSERT_TRUE(store.save(states[i]));
    const MatchSavingScope saving(true);
    matchSaving().mToResume = store.load();
    ASSERT_TRUE(matchSaving().mToResume);
    ASSERT_TRUE(*matchSaving().mToResume == states[i]);
    {
      Harness harness(registerSimScreens, HarnessOptions{dir.path()});
      const MatchesResult result = runMatches(harness, seededRunOf(i + 1, kind, 1));
      if (result.mViolation && std::getenv("FT_KEEP_FAILED_STATE"))
        std::ofstream(std::getenv("FT_KEEP_FAILED_STATE")) << matchToJson(states[i]);
      ASSERT_FALSE(result.mViolation) << *result.mViolation;
      ASSERT_EQ(result.mMatches.size(), 1u);
      const MatchRecord& match = result.mMatches[0];
      EXPECT_GE(std::max(match.mPlayerScore, match.mAIScore), MATCH_TARGET);
      ASSERT_NE(GamePlayScript::mInstance, nullptr);
      EXPECT_FALSE(GamePlayScript::mInstance->mMatchDisagreement) << *GamePlayScript::mInstance->mMatchDisagreement;
      // The board went on from the saved pegs, not from its start holes.
      if (const PegBoard* board = GamePlayScript::mInstance->mPegBoard) {
        for (Side side : {Side::You, Side::Computer}) {
          EXPECT_EQ(board->pegsOf(side), GamePlayScript::mInstance->mMatch.pegsOf(side)) << sideName(side);
        }
      }
    }
    EXPECT_FALSE(std::filesystem::exists(store.filePath()));
  }
}

TEST(ResumeEverywhere, ATableOpenedAtEveryFifthStateOfAMatchPlaysOnToAWinner) {
  const std::vector<MatchState> states = statesOfAMatch(3);
  ASSERT_GT(states.size(), 60u);
  if (!std::getenv("FT_KEEP_FAILED_STATE")) expectResumesToAnEnd(states, 5, PLAYER_KINDS[0]);
  expectResumesToAnEnd(statesOfAMatch(8), 9, PLAYER_KINDS[3]);
}

TEST(ResumeEverywhereSlow, ATableOpenedAtEveryStateOfMatchesPlaysOnForEveryPlayer) {
  for (const PlayerKind& kind : PLAYER_KINDS) {
    if (kind.allowQuit) continue;  // a match given up has no end to reach
    expectResumesToAnEnd(statesOfAMatch(11), 1, kind);
  }
}

}  // namespace
}  // namespace ft::test
