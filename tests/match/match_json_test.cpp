// The saved match: every state of whole matches reads back equal, and a file that could not
// come from a match is refused with its reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/match_json.h"
#include "match_fixture.h"
#include "platform/random.h"

namespace ft::test {
namespace {

// A person who plays at random, so the matches pass through every kind of state.
std::optional<MatchMove> randomMove(const MatchState& s, Random& r) {
  // Tested before the phase, because the show has no case below and would otherwise give no move.
  if (s.mAwaitsAcknowledge) return acknowledgeMove();
  switch (s.mPhase) {
    // Picks for whichever side is on turn, the computer's card too, from the cards still in the
    // spread.
    case MatchPhase::Cut: return pickCutMove(*s.mTurn, static_cast<std::size_t>(r.below(static_cast<int>(s.mCut.size()))));
    case MatchPhase::Discard: {
      const auto a = static_cast<std::size_t>(r.below(6));
      // The step from a is 1 to 5, so round a hand of six it never lands on a again: a = 4 and a
      // draw of 3 give 8 % 6 = 2. The same card twice would be refused and stop the test.
      const auto b = (a + 1 + static_cast<std::size_t>(r.below(5))) % 6;
      return discardMove(s.mYourHand[a], s.mYourHand[b]);
    }
    case MatchPhase::Play: {
      if (s.mTurn == Side::Computer) return computersLay(s);
      std::vector<MatchMove> lays;
      for (const Card& c : s.mYourHand)
        if (isMoveAllowed(s, layMove(Side::You, c))) lays.push_back(layMove(Side::You, c));
      // With no lay there is nothing to draw from. The caller asserts that it got a move, so this
      // ends the test with the seed and move number.
      if (lays.empty()) return std::nullopt;
      return lays[static_cast<std::size_t>(r.below(static_cast<int>(lays.size())))];
    }
    default: return std::nullopt;
  }
}

TEST(MatchJson, EveryStateOfWholeMatchesReadsBackEqualAndPlaysOnAlike) {
  for (std::uint64_t seed : {1u, 2u, 7u, 505u}) {
    for (Level level : {Level::Easy, Level::Hard}) {
      if (level == Level::Hard && seed > 2) continue;  // the look-ahead is slow; two matches show it
      // The person's choices come from a generator of their own, so drawing them leaves the
      // match's generators untouched.
      Random person(seed * 31);
      MatchState s = startMatch(seed, level);
      // A number close to the top of 64 bits, so a seed saved through a signed or floating type
      // would not read back equal.
      s.mOrigin = MatchOrigin{~std::uint64_t{0} - seed, 3};  // a resumed match still names its deal
      int moves = 0;
      while (true) {
        const std::string where = "seed " + std::to_string(seed) + " move " + std::to_string(moves);
        // The round trip comes before the check for the end, so the finished match is saved and
        // read as well.
        const MatchReading read = matchFromJson(matchToJson(s));
        ASSERT_TRUE(read.mState) << where << ": " << read.mError;
        ASSERT_TRUE(*read.mState == s) << where;
        if (s.isOver()) break;
        const std::optional<MatchMove> move = randomMove(s, person);
        ASSERT_TRUE(move) << where;
        // The read copy takes the same move to the same state: its generators came back whole.
        MatchState copy = *read.mState;
        const std::vector<MatchEvent> events = applyMove(s, *move);
        // A refused move gives no events and leaves the match where it was, so the loop could go
        // on without getting nearer its end.
        ASSERT_FALSE(events.empty()) << where;
        EXPECT_EQ(applyMove(copy, *move), events) << where;
        ASSERT_TRUE(copy == s) << where;
        ++moves;
      }
      // Guards against a match that ends early and passes through too few states to prove much.
      EXPECT_GT(moves, 50);
    }
  }
}

// A state in the play of the first hand, after a few lays: a fixture every fault edits.
nlohmann::json playing() {
  MatchState s = startMatch(7);
  // The order is fixed by the match: both cuts, the OK that deals, then the discard. A move out of
  // order would be refused and the later ones would fail with it.
  applyMove(s, pickCutMove(Side::You, 0));
  applyMove(s, pickCutMove(Side::Computer, 0));
  applyMove(s, acknowledgeMove());
  applyMove(s, discardMove(s.mYourHand[0], s.mYourHand[1]));
  // At most two lays, each by the side on turn. The phase is tested again before each one, because
  // plainMove gives no move once the play has ended and its result is used unchecked.
  for (int i = 0; i < 2 && s.mPhase == MatchPhase::Play; ++i) applyMove(s, *test::plainMove(s));
  return nlohmann::json::parse(matchToJson(s));
}

TEST(MatchJson, RefusesWhatNoMatchCouldHaveSaved) {
  const nlohmann::json good = playing();
  // The unedited file must be accepted first, or the refusals below could come from a fault in the
  // fixture.
  ASSERT_TRUE(matchFromJson(good.dump()).mState) << matchFromJson(good.dump()).mError;
  const std::string text = good.dump();
  struct Case {
    const char* name;
    // Built when the case runs. The reason beside it is only a part of the message, so the rest of
    // the wording may change.
    std::function<std::string()> file;
    const char* reason;  // a part of the refusal
  };
  auto edited = [&](std::function<void(nlohmann::json&)> edit) {
    // The edit is captured by value because the parameter is gone when the case runs. The document
    // is copied for each file, so one fault does not leak into the next case.
    return [&good, edit] {
      nlohmann::json doc = good;
      edit(doc);
      return doc.dump();
    };
  };
  // The faults go from text that can't be parsed, through single fields, to values that are sound
  // alone but not together. Pegs of 121 and 119 are within range, for example, and are refused
  // only because the match is still going on.
  const std::vector<Case> cases = {
      {"empty", [] { return std::string(); }, "empty"},
      {"garbage", [] { return std::string("\x01\x02 not json"); }, "not JSON"},
      {"truncated", [&] { return text.substr(0, text.size() / 2); }, "not JSON"},
      {"an array", [] { return std::string("[1,2]"); }, "not a JSON object"},
      {"another program's", edited([](auto& d) { d["format"] = "notes"; }), "not a saved match"},
      {"a later version", edited([](auto& d) { d["version"] = MATCH_FORMAT_VERSION + 1; }), "format version"},
      {"no version", edited([](auto& d) { d.erase("version"); }), "no \"version\""},
      {"a field missing", edited([](auto& d) { d.erase("yourHand"); }), "no \"yourHand\""},
      {"a field of the wrong kind", edited([](auto& d) { d["count"] = "ten"; }), "\"count\""},
      {"a card that is none", edited([](auto& d) { d["starter"] = "11X"; }), "not one"},
      {"a broken generator", edited([](auto& d) { d["random"] = "-1 2"; }), "generator"},
      {"a card twice in the pack", edited([](auto& d) { d["pack"][5] = d["pack"][6]; }), "twice"},
      {"a card missing from the 52", edited([](auto& d) { d["pack"].erase(51); }), "not 52"},
      {"a card twice in the hands",
       edited([](auto& d) { d["computersHand"][0] = d["yourHand"][0]; }), "not the ones dealt"},
      {"a hand of nine",
       edited([](auto& d) {
         // The deal takes the pack's first twelve cards, so those from index 20 on are in neither
         // hand. The loop stops on the hand's size, however many cards were left after the lays.
         for (int i = 20; d["yourHand"].size() < 9; ++i) d["yourHand"].push_back(d["pack"][i]);
       }),
       "holds 9 cards"},
      {"a negative score", edited([](auto& d) { d["yourPegs"] = {-3, -5}; }), "below 0"},
      {"a score past 150", edited([](auto& d) { d["computersPegs"] = {151, 140}; }), "past 150"},
      {"a best hand no hand can count", edited([](auto& d) { d["yourBestHand"] = 30; }), "best hand"},
      {"a match dealt before the first", edited([](auto& d) { d["originOrdinal"] = 0; }), "before the first"},
      {"a seed that is not one", edited([](auto& d) { d["originSeed"] = -4; }), "\"originSeed\""},
      {"121 in a match that goes on", edited([](auto& d) { d["yourPegs"] = {121, 119}; }), "goes on"},
      {"the show with cards held", edited([](auto& d) { d["phase"] = "show"; }), "held in the show"},
      {"the cut with hands dealt", edited([](auto& d) { d["phase"] = "cut"; }), "cut"},
      {"a count that is not the pile's", edited([](auto& d) { d["count"] = 30; }), "count"},
      {"a winner in play", edited([](auto& d) { d["winner"] = "AI"; }), "winner"},
  };
  for (const Case& c : cases) {
    const MatchReading read = matchFromJson(c.file());
    EXPECT_FALSE(read.mState) << c.name;
    // The reason is checked as well, so a file refused for some other fault does not pass its
    // case.
    EXPECT_NE(read.mError.find(c.reason), std::string::npos) << c.name << ": " << read.mError;
  }
}

}  // namespace
}  // namespace ft::test
