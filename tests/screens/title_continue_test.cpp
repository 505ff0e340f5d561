// "Continue" on the title: shown while a saved match can be read, it opens the table where the
// match was; a file that cannot be a match is refused once, kept aside, and the game starts as
// if there were none. "Play" and giving a match up drop the saved one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "match/match.h"
#include "match/match_fixture.h"
#include "match/match_json.h"
#include "match/pack.h"
#include "platform/headless/harness.h"
#include "platform/scene_object.h"
#include "app/game_screens.h"
#include "screens/title_scene_script.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "table/game_play_script.h"
#include "save/match_store.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A match in the play of its second hand: scores on both sides, cards on the pile.
MatchState midMatch() {
  // Plays on until three things hold at once: hand 2 reached, the phase is Play, and at least two
  // cards lie on the pile. The loop dereferences plainMove's result, so each state on the way must
  // offer a move.
  MatchState s = startMatch(11);
  applyMove(s, pickCutMove(Side::You, 3));
  applyMove(s, pickCutMove(Side::Computer, 5));
  applyMove(s, acknowledgeMove());
  while (s.mHandNumber < 2 || s.mPhase != MatchPhase::Play || s.mPile.size() < 2) applyMove(s, *test::plainMove(s));
  return s;
}

// Binary mode keeps the bytes exactly as given on every platform. The stream is a temporary that
// closes at the end of the statement, so the text is on disk before the caller starts a harness
// that reads it.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Gives an empty string when the file can't be opened, so a missing file shows up later as a
// failed match reading and not here.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The button must exist in the scene even when hidden, as the result of find is dereferenced
// unchecked. activeSelf reads the button's own flag, whatever its parents' state.
bool continueShown(Harness& h) { return h.find("ContinueButton")->activeSelf(); }

TEST(TitleContinue, OpensTheTableWhereTheSavedMatchWas) {
  // Declared before the harness, so it is destroyed after it and saving stays switched on for the
  // harness's whole life.
  const MatchSavingScope saving(true);
  test::TempDir dir;
  const MatchState saved = midMatch();
  // The file has to be there before the title loads, because the test expects the button to be
  // showing after the first step.
  writeFile(dir.path() / MatchStore::FILE_NAME, matchToJson(saved));
  Harness h(registerGameScreens, HarnessOptions{dir.path()});
  h.load(FIRST_SCREEN);
  h.step();
  ASSERT_TRUE(continueShown(h));
  h.tap(*h.find("ContinueButton"));
  // Long enough for the table to open, short enough that nobody has laid a card. The comparisons
  // with the saved state below depend on that.
  h.advance(seconds(0.5));  // before the turn is given
  GamePlayScript* table = GamePlayScript::mInstance;
  ASSERT_NE(table, nullptr);

  // "hand 2" can be fixed text because midMatch stops in the second hand. With scores of 7 and 4
  // the rest would read "YOU 7 AI 4 PEGMODE" after the dealer's name.
  const std::string resume = "resume hand 2 dealer " + std::string(sideName(saved.mDealer)) + " YOU " +
                             std::to_string(saved.scoreOf(Side::You)) + " AI " +
                             std::to_string(saved.scoreOf(Side::Computer)) + " PEGMODE";
  bool found = false;
  for (const std::string& line : h.trace().lines()) found = found || line.find(resume) != std::string::npos;
  EXPECT_TRUE(found) << "no line " << resume;

  EXPECT_TRUE(table->mMatch == saved);
  EXPECT_EQ(table->mGameState, GameState::PEGMODE);
  EXPECT_EQ(table->mPlayerScore, saved.scoreOf(Side::You));
  EXPECT_EQ(table->mAIScore, saved.scoreOf(Side::Computer));
  // The table has its own YOU and AI values beside Side, so the dealer and the turn are translated
  // before comparing. Dereferencing mTurn relies on the saved match being in play, where a side is
  // to move.
  EXPECT_EQ(table->mCrib, saved.mDealer == Side::You ? GamePlayScript::YOU : GamePlayScript::AI);
  EXPECT_EQ(table->mWhoseTurn, *saved.mTurn == Side::You ? GamePlayScript::YOU : GamePlayScript::AI);
  EXPECT_EQ(table->mPlayerCards.size(), saved.mYourHand.size());
  EXPECT_EQ(table->mAICards.size(), saved.mComputersHand.size());
  // Each side has put two cards in the crib before the play begins, 2 + 2 = 4.
  EXPECT_EQ(table->mCribCards.size(), 4u);
  EXPECT_EQ(table->mPegCount, saved.mCount);
  // Stops the test on a size mismatch, since the loop below indexes both lists by the same
  // position.
  ASSERT_EQ(table->mPegCards.size(), saved.mPile.size());
  for (std::size_t i = 0; i < saved.mPile.size(); ++i) EXPECT_TRUE(sameCard(*table->mPegCards[i], saved.mPile[i]));
  EXPECT_EQ(table->mPlayerPegCards.size(), saved.mYourLaid.size());
  EXPECT_EQ(table->mAIPegCards.size(), saved.mComputersLaid.size());
  ASSERT_NE(table->mOpenCard, nullptr);
  EXPECT_TRUE(sameCard(*table->getCardComponent(table->mOpenCard), *saved.mStarter));

  // Play goes on from there, the table and the match agreeing.
  h.advance(seconds(5.0));
  EXPECT_FALSE(table->mMatch == saved) << "a card was laid";
  // The message is only evaluated when the expectation fails, which is when the optional holds a
  // text, so dereferencing it here is valid.
  EXPECT_FALSE(table->mMatchDisagreement) << *table->mMatchDisagreement;
}

TEST(TitleContinue, PlayAndGivingUpDropTheSavedMatch) {
  const MatchSavingScope saving(true);
  test::TempDir dir;
  const fs::path file = dir.path() / MatchStore::FILE_NAME;
  writeFile(file, matchToJson(midMatch()));
  Harness h(registerGameScreens, HarnessOptions{dir.path()});
  h.load(FIRST_SCREEN);
  h.step();
  h.tap(*h.find("PlayButton"));
  h.advance(seconds(1.0));
  ASSERT_NE(GamePlayScript::mInstance, nullptr);
  EXPECT_EQ(GamePlayScript::mInstance->mGameState, GameState::PICKMODE);
  // The new match is the one saved now, at its cut.
  const MatchReading now = matchFromJson(readFile(file));
  // The dereferences below need a state, so a failed reading ends the test here and prints its
  // error.
  ASSERT_TRUE(now.mState) << now.mError;
  EXPECT_EQ(now.mState->mPhase, MatchPhase::Cut);
  // Equality with the table's live match shows that the file was rewritten for the new match, not
  // merely left readable.
  EXPECT_TRUE(*now.mState == GamePlayScript::mInstance->mMatch);

  // Giving up leads back to the title, and the second that follows leaves time for the file to go
  // and the title to return before both are checked.
  GamePlayScript::mInstance->quitGame();
  h.advance(seconds(1.0));
  EXPECT_FALSE(fs::exists(file));
  ASSERT_NE(h.find("ContinueButton"), nullptr);
  EXPECT_FALSE(continueShown(h));
}

// mMake puts the fault at the given path itself, so a case may write text, derive it from the good
// document or create something that is not a file.
struct Faulty {
  const char* mWhat;
  std::function<void(const fs::path& file, const json& good)> mMake;
};

// Takes the document by value: the cases share one good document, and an edit to it in place would
// carry over into the next case.
std::string edited(json doc, const std::function<void(json&)>& edit) {
  edit(doc);
  return doc.dump();
}

TEST(TitleContinue, AFileThatIsNoMatchIsRefusedOnceAndKeptAside) {
  const json good = json::parse(matchToJson(midMatch()));
  // The corrupt text needs its explicit length of 9 because it begins with a zero byte. Built from
  // the bare literal it would be an empty string and repeat the "empty" case.
  const std::vector<Faulty> faults = {
      {"corrupt", [](const fs::path& f, const json&) { writeFile(f, std::string("\0\xff{\"pack\"", 9)); }},
      {"truncated", [](const fs::path& f, const json& g) { writeFile(f, g.dump().substr(0, 700)); }},
      {"empty", [](const fs::path& f, const json&) { writeFile(f, ""); }},
      {"wrong version", [](const fs::path& f, const json& g) {
         writeFile(f, edited(g, [](json& d) { d["version"] = 99; }));
       }},
      {"a card twice", [](const fs::path& f, const json& g) {
         // The pack keeps its length, so counting the cards would not reveal this fault: one card
         // is there twice and another is gone.
         writeFile(f, edited(g, [](json& d) { d["pack"][0] = d["pack"][1]; }));
       }},
      {"a card missing from the 52", [](const fs::path& f, const json& g) {
         writeFile(f, edited(g, [](json& d) { d["pack"].erase(0); }));
       }},
      {"a negative score", [](const fs::path& f, const json& g) {
         writeFile(f, edited(g, [](json& d) { d["yourPegs"] = {-1, -1}; }));
       }},
      {"a score past 150", [](const fs::path& f, const json& g) {
         // 151 is one past the limit that the case names, while 150 still lies within it.
         writeFile(f, edited(g, [](json& d) { d["computersPegs"] = {151, 150}; }));
       }},
      {"a hand of nine", [](const fs::path& f, const json& g) {
         writeFile(f, edited(g, [](json& d) {
           // Tops the hand up with cards from position 30 of the pack until it holds nine. A hand
           // of three would take positions 30 to 35.
           for (int i = 30; d["yourHand"].size() < 9; ++i) d["yourHand"].push_back(d["pack"][i]);
         }));
       }},
      {"a phase that does not fit the cards", [](const fs::path& f, const json& g) {
         // The document stays well formed and the cards stay those of a hand in play; only their
         // agreement with the phase is broken.
         writeFile(f, edited(g, [](json& d) { d["phase"] = "discard"; }));
       }},
      {"a folder in its place", [](const fs::path& f, const json&) { fs::create_directories(f / "inside"); }},
  };
  const MatchSavingScope saving(true);
  for (const Faulty& fault : faults) {
    SCOPED_TRACE(fault.mWhat);
    // A new folder for each fault, so a file kept aside by one case can't satisfy the check of the
    // next.
    test::TempDir dir;
    const fs::path file = dir.path() / MatchStore::FILE_NAME;
    fault.mMake(file, good);
    // Capturing starts before the harness is made, so a refusal logged while the title loads is
    // included.
    test::LogCapture log;
    Harness h(registerGameScreens, HarnessOptions{dir.path()});
    h.load(FIRST_SCREEN);
    h.step();
    EXPECT_FALSE(continueShown(h));
    EXPECT_FALSE(fs::exists(file));
    // exists is also true for a folder, so this check covers the case where a folder sits in the
    // file's place.
    EXPECT_TRUE(fs::exists(dir.path() / (std::string(MatchStore::FILE_NAME) + MatchStore::REFUSED_SUFFIX)));
    const std::string text = log.text();
    const std::string refusal = "refused the saved match";
    ASSERT_NE(text.find(refusal), std::string::npos) << text;
    // Searches again from one character past the first hit; finding nothing means a single
    // refusal. The ASSERT above guarantees a first hit, without which npos + 1 would wrap round to
    // 0.
    EXPECT_EQ(text.find(refusal, text.find(refusal) + 1), std::string::npos) << "one line: " << text;

    // A new match starts and is saved as usual.
    h.tap(*h.find("PlayButton"));
    h.advance(seconds(3.0));
    ASSERT_NE(GamePlayScript::mInstance, nullptr);
    EXPECT_EQ(GamePlayScript::mInstance->mGameState, GameState::PICKMODE);
    // Asks for a regular file, not just for something at that path, so the folder case passes only
    // once a real save has taken its place.
    EXPECT_TRUE(fs::is_regular_file(file));
  }
}

}  // namespace
}  // namespace ft
