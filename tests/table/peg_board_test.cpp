// The peg board beside the table: its holes and their art, and the pegs leapfrogging through
// whole matches the automatic player plays by taps, in step with every score.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "match/skunk.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/peg_board.h"
#include "presentation/peg_board_geometry.h"
#include "presentation/scene_text.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

using namespace peg_board;

TEST(PegBoardHoles, TwoTracksOfStreetsUpAndDownWithTheSkunkLineBetween90And91) {
  for (Side side : {Side::You, Side::Computer}) {
    SCOPED_TRACE(sideName(side));
    std::set<std::pair<float, float>> holes;
    for (std::int32_t s = 0; s <= GAME_HOLE; ++s) holes.emplace(holePosition(side, s).x, holePosition(side, s).y);
    holes.emplace(holePosition(side, 0, true).x, holePosition(side, 0, true).y);
    EXPECT_EQ(holes.size(), 123u) << "120 holes, two start holes and the game hole, all apart";
    // Up the outer column, down the inner: streets of five, a gap between streets.
    for (std::int32_t s = 2; s <= HOLES_PER_TRACK; ++s) {
      if (s == HOLES_PER_COLUMN + 1) continue;  // the turn at the top
      const float step = std::abs(holePosition(side, s).y - holePosition(side, s - 1).y);
      const bool newStreet = (s <= HOLES_PER_COLUMN ? s - 1 : s - 1 - HOLES_PER_COLUMN) % HOLES_PER_STREET == 0;
      EXPECT_NEAR(step, newStreet ? HOLE_PITCH + STREET_GAP : HOLE_PITCH, 0.01) << s;
    }
    EXPECT_GT(holePosition(side, 60).y, holePosition(side, 1).y);
    EXPECT_FLOAT_EQ(holePosition(side, 61).y, holePosition(side, 60).y);
    EXPECT_FLOAT_EQ(holePosition(side, 120).y, holePosition(side, 1).y);
    EXPECT_LT(holePosition(side, 91).y, skunkLineY());
    EXPECT_GT(holePosition(side, 90).y, skunkLineY());
    EXPECT_EQ(holePosition(side, 121), holePosition(side, 130)) << "every winning score pegs out in the game hole";
  }
  EXPECT_LT(holePosition(Side::You, 10).x, 0) << "the person's track on the left";
  EXPECT_GT(holePosition(Side::Computer, 10).x, 0);
  EXPECT_EQ(holePosition(Side::You, GAME_HOLE), holePosition(Side::Computer, GAME_HOLE));
}

// The art's holes are where the pegs go: each hole of the geometry has a circle drawn there.
TEST(PegBoardHoles, TheArtDrawsEveryHoleWhereThePegsGo) {
  std::ifstream in(std::string(FT_SOURCE_ASSETS_DIR) + "/art/peg-board.svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  const std::regex size(R"re(width="([0-9.]+)" height="([0-9.]+)")re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, size));
  const float width = std::stof(m[1]);
  const std::regex circle(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)")re");
  std::vector<std::pair<float, float>> drawn;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it)
    drawn.emplace_back(std::stof((*it)[1]), std::stof((*it)[2]));
  const float rowsTop = rowY(HOLES_PER_COLUMN - 1);
  // Each hole's x, and its y measured down from the top row's, appear among the circles.
  float topRowY = 1e9f;
  for (const auto& c : drawn) topRowY = std::min(topRowY, c.second);
  for (Side side : {Side::You, Side::Computer})
    for (std::int32_t s = 0; s <= GAME_HOLE; ++s)
      for (bool back : {false, true}) {
        const Vec3 hole = holePosition(side, s, back);
        const float cx = hole.x + width / 2;
        const float cy = topRowY + (rowsTop - hole.y);
        const bool found = std::any_of(drawn.begin(), drawn.end(), [&](const auto& c) {
          return std::abs(c.first - cx) < 0.02f && std::abs(c.second - cy) < 0.02f;
        });
        EXPECT_TRUE(found) << sideName(side) << " " << s << (back ? " back" : "");
      }
}

class PegBoardInPlay : public TableTest {
 protected:
  PegBoard& board() {
    PegBoard* b = table().mPegBoard;
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // Each peg at rest stands in its hole: the front one at the score, the back one behind.
  void expectPegsInTheirHoles(Side side) {
    PegBoard& b = board();
    const Pegs& pegs = b.pegsOf(side);
    Tweens& tweens = h().app().currentScreen()->tweens();
    SceneObject* front = b.frontPeg(side);
    SceneObject* back = b.backPeg(side);
    if (!tweens.isMoving(*front)) {
      EXPECT_EQ(front->localPosition(), b.holeOf(front, side, pegs.mFront));
    }
    if (!tweens.isMoving(*back)) {
      EXPECT_EQ(back->localPosition(), b.holeOf(back, side, pegs.mBack));
    }
  }
};

// Over whole matches: every score moves the back peg ahead of the front by the points, the
// board agrees with the score labels and the hand's points count from each deal; at the end
// the board's pegs are the match's.
TEST_F(PegBoardInPlay, PegsLeapfrogOnEveryScoreThroughWholeMatches) {
  for (std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    startTable(seed);
    AutoPlayer player(h().app(), seed);
    std::size_t lines = trace().lines().size();
    std::map<Side, Pegs> expected{{Side::You, {}}, {Side::Computer, {}}};
    std::map<Side, std::int32_t> hand{{Side::You, 0}, {Side::Computer, 0}};
    int scores = 0;
    while (table().mMatchWinner == GamePlayScript::NONE && h().now() < seconds(3000)) {
      if (player.act()) {
        h().step();
      } else {
        GameTime next = h().now() + FRAME_PERIOD;
        if (const auto due = h().app().nextDue(); due && *due < next) next = std::max(*due, h().now());
        h().advanceTo(next);
      }
      for (const auto& l = trace().lines(); lines < l.size(); ++lines) {
        std::istringstream words(l[lines]);
        std::string time, kind, who;
        std::int32_t points = 0;
        words >> time >> kind >> who >> points;
        if (kind == "call" && who == "createNewGame") hand = {{Side::You, 0}, {Side::Computer, 0}};
        if (kind != "score") continue;
        const Side side = who == "YOU" ? Side::You : Side::Computer;
        Pegs& pegs = expected[side];
        pegs.mBack = pegs.mFront;
        pegs.mFront += points;
        hand[side] += points;
        ++scores;
      }
      for (Side side : {Side::You, Side::Computer}) {
        ASSERT_EQ(board().pegsOf(side), expected[side]) << sideName(side) << " at " << toSeconds(h().now());
        ASSERT_EQ(board().handPoints(side), hand[side]);
        expectPegsInTheirHoles(side);
      }
      ASSERT_EQ(labelText(board().mYourHandPoints), "+" + std::to_string(hand[Side::You]));
      ASSERT_EQ(board().pegsOf(Side::You).mFront, table().mPlayerScore);
      ASSERT_EQ(board().pegsOf(Side::Computer).mFront, table().mAIScore);
    }
    ASSERT_NE(table().mMatchWinner, GamePlayScript::NONE);
    EXPECT_GT(scores, 30);
    h().advance(seconds(PegBoard::PEG_MOVE_SECONDS));
    for (Side side : {Side::You, Side::Computer}) {
      EXPECT_EQ(board().pegsOf(side), table().mMatch.pegsOf(side)) << sideName(side);
      expectPegsInTheirHoles(side);
    }
    // The winner's front peg stands in the game hole.
    const Side winner = table().mMatchWinner == GamePlayScript::YOU ? Side::You : Side::Computer;
    EXPECT_EQ(board().frontPeg(winner)->localPosition(), holePosition(winner, GAME_HOLE));
  }
}

// At every landscape shape from 4:3 to 21:9 the board and its points keep to the left edge, on
// the screen, clear of the banner strip and of the deck.
TEST_F(PegBoardInPlay, KeepsToTheLeftEdgeAtEveryShape) {
  struct Box {
    float left, right, bottom, top;
  };
  const auto boxOf = [](const SceneObject& obj) {
    const Sprite& sprite = *obj.get<Sprite>();
    const Vec3 p = obj.worldPosition();
    const float w = sprite.width * obj.worldScale() / 2, hgt = sprite.height * obj.worldScale() / 2;
    return Box{p.x - w, p.x + w, p.y - hgt, p.y + hgt};
  };
  constexpr float BANNER_TOP = -540 + 150;
  for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2400, 1080}, {2520, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    h().app().input().setWindowSize(width, height);
    h().step();
    const float visibleLeft = -std::max(1920.0f, 1080.0f * static_cast<float>(width) / static_cast<float>(height)) / 2;
    const Box deck = boxOf(*h().find("DeckEdge"));
    const Box boardBox = boxOf(*h().find("PegBoard")->child("Board"));
    EXPECT_GE(boardBox.left, visibleLeft);
    EXPECT_LE(boardBox.left, visibleLeft + 10) << "at the edge";
    for (const char* name : {"Board", "YourHandPoints", "AIHandPoints"}) {
      const Box b = boxOf(*h().find("PegBoard")->child(name));
      EXPECT_GE(b.left, visibleLeft) << name;
      EXPECT_GE(b.bottom, BANNER_TOP) << name;
      EXPECT_LE(b.top, 540) << name;
      const bool clearOfDeck = b.right <= deck.left || b.left >= deck.right || b.top <= deck.bottom || b.bottom >= deck.top;
      EXPECT_TRUE(clearOfDeck) << name;
    }
  }
}

}  // namespace
}  // namespace ft::test
