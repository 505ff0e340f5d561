// The title's Settings panel and Statistics screen, through taps on the real title scene: each
// choice is stored and shown, applies where it should (the speed at once, the rest on the next
// table), the title's sound button stays in step, and the record resets only after Yes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_face_style.h"
#include "cards/card_component.h"
#include "cards/deck.h"
#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "app/game_screens.h"
#include "screens/game_speed.h"
#include "screens/left_handed.h"
#include "screens/title_statistics_panel.h"
#include "stats/statistics_file.h"
#include "support/temp_dir.h"
#include "table/game_play_script.h"

namespace ft {
namespace {

// Opens the title on a given folder. Tests build a second Title on the same folder to act as a
// later start of the game, with the stored settings or record as the only link between the two.
struct Title : Harness {
  explicit Title(const std::filesystem::path& dir) : Harness(registerGameScreens, HarnessOptions{dir}) {
    load("TitleScene");
    step();
  }
  // Checks that the object is shown before tapping it, so a hidden button fails with its path. A
  // failed ASSERT leaves only this helper; the calling test carries on.
  void press(const char* path) {
    SceneObject* obj = scene().root().find(path);
    ASSERT_NE(obj, nullptr) << path;
    ASSERT_TRUE(obj->isActiveInHierarchy()) << path << " is not shown";
    tap(*obj);
  }
  std::string text(const char* path) { return scene().root().find(path)->get<Label>()->text; }
  // Counts the parents too: a row inside a closed panel is not shown, even if its own flag is on.
  // The path must exist, as the result of find is not checked.
  bool shown(const char* path) { return scene().root().find(path)->isActiveInHierarchy(); }
  // Builds a fresh Settings on the folder, so it sees what was stored there and not what the
  // running title remembers. The default of -1 tells a missing value from a stored 0.
  int stored(const char* key) { return Settings(*settings().folder()).getInt(key, -1); }
  // Matches part of a line anywhere in the trace so far, so a line from an earlier step counts as
  // well.
  bool traced(const std::string& line) {
    for (const std::string& l : trace().lines())
      if (l.find(line) != std::string::npos) return true;
    return false;
  }
};

TEST(TitlePanels, EachRowStoresItsChoiceAndShowsIt) {
  struct Row {
    const char* row;
    const char* key;
    std::vector<int> stored;  // after each tap
    std::vector<std::string> shown;
  };
  // The lists hold the results of successive taps from the default 0: speed and level go 1, 2 and
  // back to 0, the switches 1 and back to 0. Both lists of a row need the same length, as one
  // index reads both.
  const Row rows[] = {
      {"SpeedRow", SPEED_SETTING, {1, 2, 0}, {"Speed: Fast", "Speed: Fastest", "Speed: Normal"}},
      {"LevelRow", "level", {1, 2, 0}, {"Level: Medium", "Level: Hard", "Level: Easy"}},
      {"FourColourRow", FOUR_COLOUR_DECK_SETTING, {1, 0}, {"Four-colour deck: On", "Four-colour deck: Off"}},
      {"LargeIndicesRow", LARGE_INDICES_SETTING, {1, 0}, {"Large indices: On", "Large indices: Off"}},
      {"LeftHandedRow", LEFT_HANDED_SETTING, {1, 0}, {"Left-handed: On", "Left-handed: Off"}},
  };
  for (const Row& r : rows) {
    // A folder of its own for each row, so every setting starts from its default.
    test::TempDir dir;
    Title h(dir.path());
    EXPECT_FALSE(h.shown("SettingsPanel"));
    h.press("SettingsButton");
    ASSERT_TRUE(h.shown("SettingsPanel"));
    const std::string path = std::string("SettingsPanel/") + r.row;
    for (std::size_t i = 0; i < r.stored.size(); ++i) {
      h.press(path.c_str());
      EXPECT_EQ(h.stored(r.key), r.stored[i]) << r.row << " tap " << i + 1;
      EXPECT_EQ(h.text((path + "/Text").c_str()), r.shown[i]) << r.row;
      EXPECT_TRUE(h.traced(std::string("setting ") + r.key + " " + std::to_string(r.stored[i]))) << r.row;
    }
    // A new title reads what was stored: one more tap, then a fresh start shows it.
    h.press(path.c_str());
    // The loop ended on 0, so the extra tap stored 1 and the new title must show the first text
    // again, such as "Speed: Fast". Stopping at 0 would prove nothing, as that is also the
    // default.
    Title again(dir.path());
    again.press("SettingsButton");
    EXPECT_EQ(again.text((path + "/Text").c_str()), r.shown[0]) << r.row;
  }
}

TEST(TitlePanels, TheSpeedAppliesAtOnce) {
  test::TempDir dir;
  Title h(dir.path());
  EXPECT_EQ(h.app().timeRate(), 1);
  h.press("SettingsButton");
  h.press("SettingsPanel/SpeedRow");
  // The rate doubles with each step: settings 0, 1 and 2 give 1, 2 and 4.
  EXPECT_EQ(h.app().timeRate(), 2);
  h.press("SettingsPanel/SpeedRow");
  EXPECT_EQ(h.app().timeRate(), 4);
  // The period of a frame grows with the rate, so one step covers four times as much game time at
  // the fastest setting.
  EXPECT_EQ(h.framePeriod(), FRAME_PERIOD * 4);
  h.press("SettingsPanel/CloseButton");
  h.press("PlayButton");
  h.step();
  EXPECT_EQ(h.app().timeRate(), 4) << "the table keeps the chosen speed";
}

TEST(TitlePanels, TheSoundRowAndTheSoundButtonStayInStep) {
  test::TempDir dir;
  Title h(dir.path());
  h.press("SettingsButton");
  EXPECT_EQ(h.text("SettingsPanel/SoundRow/Text"), "Sound: On");
  // Sound is on by default, so the first tap turns it off: 0 is stored and the button's picture
  // changes while the panel is still open.
  h.press("SettingsPanel/SoundRow");
  EXPECT_EQ(h.stored("sound"), 0);
  EXPECT_EQ(h.text("SettingsPanel/SoundRow/Text"), "Sound: Off");
  EXPECT_EQ(h.find("SoundButton")->get<Sprite>()->name, "mute");
  h.press("SettingsPanel/CloseButton");
  EXPECT_FALSE(h.shown("DialogBG"));
  h.press("SoundButton");
  EXPECT_EQ(h.stored("sound"), 1);
  h.press("SettingsButton");
  // The row has to take up a change made by the title's button while the panel was closed.
  EXPECT_EQ(h.text("SettingsPanel/SoundRow/Text"), "Sound: On");
}

TEST(TitlePanels, WhileAPanelIsOpenTheTitleBelowTakesNoTapAndBackClosesItFirst) {
  test::TempDir dir;
  Title h(dir.path());
  for (const char* open : {"SettingsButton", "StatisticsButton"}) {
    h.press(open);
    // The tap is aimed at the place of the Play button, which is still active below. The step
    // after it gives a wrongly accepted tap the time to change the screen.
    h.tap(*h.find("PlayButton"));  // the backdrop is in the way
    h.step();
    EXPECT_EQ(h.app().currentScreen()->name(), "TitleScene") << open;
    h.back();
    EXPECT_FALSE(h.shown("SettingsPanel")) << open;
    EXPECT_FALSE(h.shown("StatisticsPanel")) << open;
    EXPECT_FALSE(h.shown("DialogBG")) << open;
    // The back key must be used up by closing the panel. Only the next one, with nothing open,
    // asks to quit.
    EXPECT_FALSE(h.app().isQuitRequested()) << open;
  }
  h.back();
  EXPECT_TRUE(h.app().isQuitRequested());
}

// The panel's choices reach the table: the level, the deck's look and the Confirm button's side.
TEST(TitlePanels, TheNextTableDealsAtTheChosenLevelWithTheChosenFacesAndConfirmOnTheLeft) {
  test::TempDir dir;
  // The unchanged round has to come first: both rounds share the folder, and choices stored by the
  // other would alter its defaults.
  for (bool changed : {false, true}) {
    Title h(dir.path());
    if (changed) {
      h.press("SettingsButton");
      // LevelRow appears twice because the level moves one step a tap: Easy to Medium to Hard.
      for (const char* row : {"SettingsPanel/LevelRow", "SettingsPanel/LevelRow", "SettingsPanel/FourColourRow",
                              "SettingsPanel/LargeIndicesRow", "SettingsPanel/LeftHandedRow"})
        h.press(row);
      h.press("SettingsPanel/CloseButton");
    }
    h.press("PlayButton");
    h.step();
    GamePlayScript* table = GamePlayScript::mInstance;
    ASSERT_NE(table, nullptr);
    h.advance(seconds(1));
    EXPECT_EQ(table->mMatch.mLevel, changed ? Level::Hard : Level::Easy);
    // On the left, at its own place there (clear of the peg board and the deck, which the
    // table-as-seen test checks), keeping to the left edge.
    const float confirmX = table->mConfirmButton->worldPosition().x;
    // World x is negative on the left half of the screen, so the sign alone tells the side.
    EXPECT_EQ(confirmX < 0, changed);
    EXPECT_EQ(table->mConfirmButton->get<EdgeAnchor>()->edge.x, changed ? -1 : 1);
    // The cut's fan is dealt face down but dressed as each card is made.
    int clubs = 0;
    for (SceneObject* card : table->mCutToDealCards) {
      const Card* c = cardOf(*card);
      ASSERT_NE(c, nullptr);
      const Label* index = card->find("root/face/letter_top_left")->get<Label>();
      const std::string suitArt = card->find("root/face/letter_bottom_left")->get<Sprite>()->name;
      // The index size applies to cards of every suit, so it is checked before the suits are told
      // apart.
      EXPECT_EQ(index->fontSize, changed ? LARGE_INDEX.mFontSize : NORMAL_INDEX.mFontSize);
      // Clubs and diamonds change colour in the four-colour deck, while hearts must stay red in
      // both rounds.
      if (c->mSymbol == CardSymbols::Club) {
        ++clubs;
        EXPECT_EQ(suitArt, changed ? "Club-green" : "Club");
        EXPECT_EQ(index->color, changed ? CLUB_GREEN : (Color{23, 24, 28, 255}));
      }
      if (c->mSymbol == CardSymbols::Diamond) {
        EXPECT_EQ(suitArt, changed ? "Diamond-blue" : "Diamond");
        EXPECT_EQ(index->color, changed ? DIAMOND_BLUE : Deck::RED);
      }
      if (c->mSymbol == CardSymbols::Heart) {
        EXPECT_EQ(index->color, Deck::RED);
      }
    }
    // Makes sure the club checks above really ran; a fan without clubs would pass them unnoticed.
    EXPECT_GT(clubs, 0);
  }
}

// Reuses one MatchState for both results and changes just the winner and the front pegs in
// between. The level is left at its default, which the screen later shows as "Easy".
Statistics twoMatches() {
  Statistics s;
  MatchState m;
  m.mPhase = MatchPhase::Over;
  m.mHandNumber = 9;
  m.mWinner = Side::You;
  m.mYourPegs.mFront = 121;
  m.mComputersPegs.mFront = 80;
  recordMatch(s, m, MatchOrigin{42, 1});
  m.mWinner = Side::Computer;
  m.mYourPegs.mFront = 100;
  m.mComputersPegs.mFront = 121;
  recordMatch(s, m, MatchOrigin{42, 2});
  return s;
}

TEST(TitlePanels, TheStatisticsScreenPagesTheRecordAndResetsOnlyAfterYes) {
  test::TempDir dir;
  // An empty string means the record was saved; anything else is the error text.
  ASSERT_EQ(saveStatistics(dir.path(), twoMatches()), "");
  Title h(dir.path());
  h.press("StatisticsButton");
  ASSERT_TRUE(h.shown("StatisticsPanel"));
  // The 26 characters cover the whole first line and the start of the second, leaving the
  // remaining statistics out of this test.
  EXPECT_EQ(h.text("StatisticsPanel/Body").substr(0, 26), "Played 2, won 1, lost 1\nEa");
  EXPECT_EQ(h.text("StatisticsPanel/PageNumber"), "1 / 3");
  EXPECT_FALSE(h.shown("StatisticsPanel/PreviousButton"));
  h.press("StatisticsPanel/NextButton");
  h.press("StatisticsPanel/NextButton");
  // Your score comes first, then the computer's: the second match was recorded with 100 against
  // 121 and origin 42, 2.
  EXPECT_NE(h.text("StatisticsPanel/Body").find("Lost 100-121, Easy, seed 42 #2"), std::string::npos);
  EXPECT_FALSE(h.shown("StatisticsPanel/NextButton"));

  // No, and the back key, leave the record alone.
  h.press("StatisticsPanel/ResetButton");
  // The question takes the place of the page text in the same label, with OK hidden until it is
  // answered.
  EXPECT_EQ(h.text("StatisticsPanel/Body"), TitleStatisticsPanel::RESET_QUESTION);
  EXPECT_FALSE(h.shown("StatisticsPanel/OkButton"));
  h.press("StatisticsPanel/NoButton");
  // Answering No returns to the page that was open, not to the first one.
  EXPECT_EQ(h.text("StatisticsPanel/PageNumber"), "3 / 3");
  h.press("StatisticsPanel/ResetButton");
  h.back();
  // With the question open, the back key withdraws only the question and leaves the panel
  // standing.
  EXPECT_TRUE(h.shown("StatisticsPanel"));
  // Loads the record from the folder again, so it proves that the stored file still has both
  // matches, whatever the panel displays.
  EXPECT_EQ(loadStatistics(dir.path()).played(), 2);

  h.press("StatisticsPanel/ResetButton");
  h.press("StatisticsPanel/YesButton");
  EXPECT_TRUE(loadStatistics(dir.path()).isEmpty());
  // Three pages shrink to one at once, so the page number must be worked out again from the
  // emptied record.
  EXPECT_EQ(h.text("StatisticsPanel/PageNumber"), "1 / 1");
  EXPECT_EQ(h.text("StatisticsPanel/Body").substr(0, 22), "No matches played yet.");
  EXPECT_TRUE(h.traced("statistics reset"));
  h.press("StatisticsPanel/OkButton");
  EXPECT_FALSE(h.shown("StatisticsPanel"));
  EXPECT_FALSE(h.shown("DialogBG"));
}

}  // namespace
}  // namespace ft
