// The table's layout: it builds without a fault, and its places make a table one can play on.
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include "platform/components.h"
#include "platform/design_space.h"
#include "platform/house_ads.h"
#include "platform/layout.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "sim/sim_run.h"
#include "support/phone_minimums.h"
#include "screens/left_handed.h"
#include "table/game_scene.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

// The standard banner: 50 points of a landscape phone, three design units each.
constexpr float BANNER_STRIP_HEIGHT = 50 * DESIGN_UNITS_PER_AD_POINT;

TEST(GameSceneLayout, BuildsWithEveryFieldBound) {
  Scene scene;
  LayoutTypes types;
  addGameSceneTypes(types);
  const LayoutReport report = loadLayout(scene, GAME_SCENE, types);
  EXPECT_TRUE(report.ok()) << report.text();
}

class GameSceneGeometry : public TableTest {
 protected:
  static Box boundsOf(const SceneObject* card) { return card->get<HitArea>()->worldBounds(); }
  static bool onScreen(const Box& b) {
    return b.mMin.x >= -DESIGN_WIDTH / 2 && b.mMax.x <= DESIGN_WIDTH / 2 && b.mMax.y <= DESIGN_HEIGHT / 2;
  }
};

// Cards at rest must lie where a player sees them, the hand inside its drag zone and clear
// of the banner strip at the bottom.
TEST_F(GameSceneGeometry, TheHandsLieOnTheTableAndTheBannerStripStaysFree) {
  cutAndDeal(1.0, 3.0);
  at(7.0);
  const Box zone = h().find("dragContainer")->get<HitArea>()->worldBounds();
  for (SceneObject* card : table().mPlayerCards) {
    const Box b = boundsOf(card);
    EXPECT_TRUE(onScreen(b));
    EXPECT_GE(b.mMin.y, -DESIGN_HEIGHT / 2 + BANNER_STRIP_HEIGHT);
    EXPECT_TRUE(b.overlaps(zone));
  }
  for (SceneObject* card : table().mAICards) {
    const Box b = boundsOf(card);
    EXPECT_TRUE(onScreen(b));
    EXPECT_GT(b.mMin.y, 0) << "the computer's hand lies along the top";
    EXPECT_FALSE(b.overlaps(zone));
  }
  EXPECT_TRUE(onScreen(boundsOf(table().mDealerPickedCard)));
}

TEST_F(GameSceneGeometry, DialogsRestOnScreenAndLeaveIt) {
  for (SlideDialog* d : std::initializer_list<SlideDialog*>{table().mCribDialog, table().mVictoryDialog,
                                                             table().mHandScoreDialog, table().mQuitDialog}) {
    const Vec3 parent = d->panel()->parent()->worldPosition();
    const Vec3 rest = parent + d->mEntryTarget->localPosition();
    const Vec3 gone = parent + d->mExitTarget->localPosition();
    EXPECT_LT(std::abs(rest.x), 200.0f);
    EXPECT_LT(std::abs(rest.y), 200.0f);
    EXPECT_GT(std::max(std::abs(gone.x) - DESIGN_WIDTH / 2, std::abs(gone.y) - DESIGN_HEIGHT / 2), 280.0f)
        << "a hidden dialog lies off the screen";
    // Parked (where it waits to be shown, and where it goes) its whole frame stays beyond the
    // top and bottom of the tallest screen the game supports, 4:3, which shows 720 units of
    // either side of the middle.
    const SceneObject* frame = d->panel()->find("Frame");
    ASSERT_NE(frame, nullptr) << d->panel()->name();
    const Sprite* art = frame->get<Sprite>();
    ASSERT_NE(art, nullptr) << d->panel()->name();
    const float halfHeight = art->height * frame->worldScale() / 2;
    const float frameOffset = frame->worldPosition().y - d->panel()->worldPosition().y;
    const float tallestHalf = DESIGN_WIDTH * 3 / 4 / 2;
    // Every picture on the panel lies inside its frame.
    const Vec3 framePlace = frame->worldPosition();
    const float frameHalfWidth = art->width * frame->worldScale() / 2;
    for (const SceneObject* part : d->panel()->children()) {
      const Sprite* picture = part == frame ? nullptr : part->get<Sprite>();
      if (!picture) continue;
      const float halfW = picture->width * part->worldScale() / 2, halfH = picture->height * part->worldScale() / 2;
      const Vec3 at = part->worldPosition();
      EXPECT_LE(at.x + halfW, framePlace.x + frameHalfWidth) << part->name() << " sticks out of " << d->panel()->name();
      EXPECT_GE(at.x - halfW, framePlace.x - frameHalfWidth) << part->name() << " sticks out of " << d->panel()->name();
      EXPECT_LE(at.y + halfH, framePlace.y + halfHeight) << part->name() << " sticks out of " << d->panel()->name();
      EXPECT_GE(at.y - halfH, framePlace.y - halfHeight) << part->name() << " sticks out of " << d->panel()->name();
    }
    std::vector<float> parked{parent.y + d->panel()->localPosition().y, gone.y};
    if (d == table().mHandScoreDialog) parked.push_back(parent.y + table().mDialogOrigin->localPosition().y);
    for (float y : parked) {
      const float centre = y + frameOffset;
      EXPECT_TRUE(centre - halfHeight > tallestHalf || centre + halfHeight < -tallestHalf)
          << d->panel()->name() << " parked at " << y << " shows on a 4:3 screen";
    }
  }
}

// At every landscape shape from 4:3 to 21:9 the pieces marked to keep to the screen's edges
// (the score panel, the turn hint, the crib, the confirm button, the Go bubble, the deck)
// move out by the room beyond the design space on their sides, the play area stays centred,
// and the deal starts where the deck now lies.
TEST_F(GameSceneGeometry, EdgePiecesKeepToTheScreensEdgesAndTheDealStartsAtTheDeck) {
  struct Shape {
    const char* what;
    float w, h;  // pixels
  };
  const Shape shapes[] = {{"4:3", 1440, 1080}, {"16:9", 1920, 1080}, {"20:9", 2400, 1080}, {"21:9", 2520, 1080}};
  for (const Shape& shape : shapes) {
    startTable(7);
    std::vector<std::pair<SceneObject*, Vec3>> anchored;  // with where the design space puts them
    std::vector<std::string> deckPieces;
    const std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
      if (o.get<EdgeAnchor>()) {
        o.setActive(true);  // those not shown yet too
        anchored.emplace_back(&o, Vec3{});
        if (o.get<EdgeAnchor>()->edge.x < 0 && o.name().rfind("Deck", 0) == 0) deckPieces.push_back(o.name());
      }
      for (SceneObject* c : o.children()) collect(*c);
    };
    collect(h().scene().root());
    h().step();
    for (auto& [obj, at] : anchored) at = obj->worldPosition();
    const char* centred[] = {"MainPanel/PlayAreaHolder", "MainPanel/DealerAreaHolder", "MainPanel/PegHolder",
                             "MainPanel/CutHolder", "MainPanel/dragContainer"};
    std::vector<Vec3> centres;
    for (const char* path : centred) centres.push_back(h().scene().root().find(path)->worldPosition());

    h().app().input().setWindowSize(shape.w, shape.h);
    h().step();
    const EdgeRoom room = h().app().input().edgeRoom();
    for (const auto& [obj, at] : anchored) {
      // A piece its controller hid again at this point of the hand moves when it is next shown.
      if (!obj->isActiveInHierarchy()) continue;
      const Vec2 e = obj->get<EdgeAnchor>()->edge;
      const Vec3 want{at.x + (e.x < 0 ? -room.left : e.x > 0 ? room.right : 0),
                      at.y + (e.y < 0 ? -room.bottom : e.y > 0 ? room.top : 0), at.z};
      EXPECT_NEAR(obj->worldPosition().x, want.x, 0.01) << shape.what << ": " << test::scenePathOf(*obj);
      EXPECT_NEAR(obj->worldPosition().y, want.y, 0.01) << shape.what << ": " << test::scenePathOf(*obj);
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
      EXPECT_FLOAT_EQ(h().scene().root().find(centred[i])->worldPosition().x, centres[i].x) << centred[i];
      EXPECT_FLOAT_EQ(h().scene().root().find(centred[i])->worldPosition().y, centres[i].y) << centred[i];
    }
    EXPECT_EQ(deckPieces.size(), 5u) << "the deck's back, edge, shadow, card parent and holder move as one";

    const Vec3 deck = h().scene().root().find("MainPanel/DeckBack")->worldPosition();
    table().dealToPlayer();
    ASSERT_FALSE(table().mPlayerCards.empty());
    const Vec3 start = table().mPlayerCards.back()->worldPosition();
    EXPECT_NEAR(start.x, deck.x, 0.01) << shape.what << ": the deal starts at the deck";
    EXPECT_NEAR(start.y, deck.y, 0.01) << shape.what;
  }
}

// A seed, and the screen the table is played on (pixels; the design space fits inside).
struct TableView {
  std::uint64_t mSeed;
  float mWidth = DESIGN_WIDTH, mHeight = DESIGN_HEIGHT;
  bool mLeftHanded = false;
};
void PrintTo(const TableView& v, std::ostream* os) {
  *os << "seed " << v.mSeed << " at " << v.mWidth << " x " << v.mHeight << (v.mLeftHanded ? ", left-handed" : "");
}

// What a player sees of the table, looked at every 50 ms while the automatic player plays two
// whole hands: the cut, the deal, the crib set aside, the play with its cleared counts, the show.
// On a screen wider or taller than the design space, the screen is the whole of it, the
// banner keeps to its bottom and the play area stays centred. Every label and hit area shown
// meets the phone minimums, every card's touch area and index included, wherever it lies (the
// computer's hand, the cut and the starter show cards at 0.6 of their size).
class TableAsSeen : public TableTest, public ::testing::WithParamInterface<TableView> {
 protected:
  static constexpr double AT_REST_SECONDS = 0.5;

  // The box a sprite covers, unsqueezed by any turn (the widest it gets).
  static Box spriteBox(const SceneObject& obj, const Sprite& sprite) {
    const Vec3 c = obj.worldPosition();
    const float s = obj.worldScale();
    const Vec3 half{sprite.width * s / 2, sprite.height * s / 2, 0};
    return Box{c - half, c + half};
  }
  static bool overlapsXY(const Box& a, const Box& b) {
    constexpr float TOUCH = 1;  // edges that meet do not overlap
    return std::min(a.mMax.x, b.mMax.x) - std::max(a.mMin.x, b.mMin.x) > TOUCH &&
           std::min(a.mMax.y, b.mMax.y) - std::max(a.mMin.y, b.mMin.y) > TOUCH;
  }
  // Cards that lie together on purpose: one hand, the pile with its cleared counts, the crib,
  // the deck with the starter and the cards dealt back.
  static std::string placeOf(const SceneObject& card) {
    const std::string& parent = card.parent()->name();
    return parent == "DeckTarget" || parent == "DeckPosition" || parent == "DeckParent" ? "deck" : parent;
  }
  static const SceneObject* cardOf(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent())
      if (cardRecord(o)) return o;
    return nullptr;
  }
  static bool isUnder(const SceneObject& obj, const SceneObject& ancestor) {
    for (const SceneObject* o = obj.parent(); o; o = o->parent())
      if (o == &ancestor) return true;
    return false;
  }
  static std::string pathOf(const SceneObject& obj) {
    std::string path = obj.name();
    for (const SceneObject* p = obj.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
  }

  void SetUp() override {
    if (GetParam().mLeftHanded) {
      startTable(GetParam().mSeed, {{LEFT_HANDED_SETTING, 1}});
    } else {
      startTable(GetParam().mSeed);
    }
    h().app().input().setWindowSize(GetParam().mWidth, GetParam().mHeight);
    const EdgeRoom room = h().app().input().edgeRoom();
    mLeft = -DESIGN_WIDTH / 2 - room.left;
    mRight = DESIGN_WIDTH / 2 + room.right;
    mTop = DESIGN_HEIGHT / 2 + room.top;
    mBannerTop = -DESIGN_HEIGHT / 2 - room.bottom + BANNER_STRIP_HEIGHT;
    mMainPanel = h().find("MainPanel");
    mCoach = h().find("Coach");
    mCoachDialogs = h().scene().root().find("Coach/Dialogs");
    mBoard = h().scene().root().find("MainPanel/PegBoard/Board");
    mDeck = h().scene().root().find("MainPanel/DeckBack");
    ASSERT_TRUE(mCoach && mCoachDialogs && mBoard && mDeck && mBoard->get<Sprite>() && mDeck->get<Sprite>());
    mPlayArea = h().scene().root().find("MainPanel/PlayAreaHolder/PlayArea");
    ASSERT_NE(mPlayArea, nullptr);
    // What the cards lie on: the lane, the crib's frame, the deck itself.
    for (const char* path : {"MainPanel/PegHolder/PegPanel/Lane", "MainPanel/CribHolder/CribPanel/Frame",
                             "MainPanel/DeckBack", "MainPanel/DeckEdge", "MainPanel/DeckShadow"}) {
      mUnderCards.push_back(h().scene().root().find(path));
      ASSERT_NE(mUnderCards.back(), nullptr) << path;
    }
  }

  void look() {
    const double now = toSeconds(h().now());
    std::vector<std::pair<const SceneObject*, Box>> resting, panels;
    std::map<const SceneObject*, Sighting> seen;
    for (SceneObject* obj : h().scene().drawOrder()) {
      const SceneObject* top = obj;
      while (top->parent() && top->parent()->parent()) top = top->parent();
      const SceneObject* card = cardOf(*obj);
      {
        std::vector<std::string> small;
        test::phoneShortfallsOf(*obj, small);
        mShortfalls.insert(small.begin(), small.end());
      }
      // The felt, and the dialogs that slide in from off the screen, are not the table's layout;
      // the coach's buttons and prompts are.
      if (top != mMainPanel && top != mCoach) continue;
      if (top == mCoach && isUnder(*obj, *mCoachDialogs)) continue;
      if (cardRecord(obj)) {
        // At rest once it has not moved for a while: the passing moments of a motion (a hand
        // coming back while the pile leaves) are not the layout.
        Sighting s{obj->worldPosition(), now};
        if (const auto before = mLastSeen.find(obj); before != mLastSeen.end() && before->second.mAt == s.mAt)
          s.mSince = before->second.mSince;
        if (now - s.mSince >= AT_REST_SECONDS) resting.emplace_back(obj, obj->get<HitArea>()->worldBounds());
        seen[obj] = s;
      }
      const Sprite* sprite = obj->get<Sprite>();
      if (!sprite || sprite->name.empty() || worldOpacity(*obj) <= 0) continue;
      const Box b = spriteBox(*obj, *sprite);
      if (b.mMin.x < mLeft || b.mMax.x > mRight || b.mMax.y > mTop)
        fault("past the screen's edge: " + pathOf(*obj), now);
      if (b.mMin.y < mBannerTop) fault("in the banner strip: " + pathOf(*obj), now);
      if (!card && std::find(mUnderCards.begin(), mUnderCards.end(), obj) == mUnderCards.end())
        panels.emplace_back(obj, b);
      // A button may not lie on the peg board or the deck: a finger meant for one finds the other.
      if (obj->get<Button>()) {
        for (const SceneObject* piece : {mBoard, mDeck})
          if (overlapsXY(b, spriteBox(*piece, *piece->get<Sprite>())))
            fault(pathOf(*obj) + " over " + pathOf(*piece) + boxText(b), now);
      }
    }
    mLastSeen = std::move(seen);
    for (std::size_t i = 0; i < resting.size(); ++i) {
      const std::string place = placeOf(*resting[i].first);
      for (std::size_t j = i + 1; j < resting.size(); ++j)
        if (place != placeOf(*resting[j].first) && overlapsXY(resting[i].second, resting[j].second))
          fault("cards at rest in " + place + " and " + placeOf(*resting[j].first) + " overlap", now);
      // A panel, a label's backdrop or a button over a card at rest hides it.
      for (const auto& [panel, box] : panels)
        if (overlapsXY(box, resting[i].second))
          fault(pathOf(*panel) + " over a card at rest in " + place + boxText(box) + boxText(resting[i].second),
                now);
    }
  }

  // " [x0,y0..x1,y1]": where the two met, to move one of them.
  static std::string boxText(const Box& b) {
    const auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    return " [" + i(b.mMin.x) + "," + i(b.mMin.y) + ".." + i(b.mMax.x) + "," + i(b.mMax.y) + "]";
  }
  // Each fault once, with the moment it was first seen.
  void fault(const std::string& what, double now) { mFaults.emplace(what, now); }

  struct Sighting {
    Vec3 mAt;
    double mSince = 0;
  };
  const SceneObject* mMainPanel = nullptr;
  const SceneObject* mCoach = nullptr;
  const SceneObject* mCoachDialogs = nullptr;  // the menu and its question, which slide in
  const SceneObject* mBoard = nullptr;
  const SceneObject* mDeck = nullptr;
  const SceneObject* mPlayArea = nullptr;
  float mLeft = 0, mRight = 0, mTop = 0, mBannerTop = 0;  // the screen's edges, UI units
  std::set<std::string> mShortfalls;  // below the phone minimums
  std::vector<const SceneObject*> mUnderCards;
  std::map<const SceneObject*, Sighting> mLastSeen;
  std::map<std::string, double> mFaults;
};

TEST_P(TableAsSeen, NothingLeavesTheScreenOrCoversTheBannerAndNothingCoversACardAtRest) {
  AutoPlayer player(h().app(), playerSeedFor(GetParam().mSeed));
  int deals = 0;
  std::size_t lines = 0;
  GameTime nextLook{0};
  while (deals < 3 && h().now() < seconds(200)) {  // the third deal ends two whole hands
    if (player.act()) {
      h().step();
      continue;
    }
    GameTime next = h().now() + FRAME_PERIOD;
    if (const auto due = h().app().nextDue(); due && *due < next) next = std::max(*due, h().now());
    h().advanceTo(next);
    if (h().now() >= nextLook) {
      look();
      nextLook = h().now() + seconds(0.05);
    }
    for (const auto& l = trace().lines(); lines < l.size(); ++lines)
      if (l[lines].find(" call dealCards") != std::string::npos) ++deals;
  }
  EXPECT_EQ(deals, 3);
  for (const auto& [what, when] : mFaults) ADD_FAILURE() << what << " (first at " << when << " s)";
  for (const std::string& s : mShortfalls) ADD_FAILURE() << "below the phone minimums: " << s;
  // The play area stays centred: the hand's frame is where the design space put it.
  EXPECT_FLOAT_EQ(mPlayArea->worldPosition().x, mPlayArea->parent()->localPosition().x);
}

// The design shape with four deals, then a tablet (4:3), a phone (20:9) and a wider one (21:9).
INSTANTIATE_TEST_SUITE_P(Seeds, TableAsSeen,
                         ::testing::Values(TableView{1}, TableView{2}, TableView{3}, TableView{5},
                                           TableView{4, 1440, 1080}, TableView{6, 2400, 1080},
                                           TableView{8, 2520, 1080}, TableView{9, DESIGN_WIDTH, DESIGN_HEIGHT, true},
                                           TableView{10, 1440, 1080, true}, TableView{11, 2520, 1080, true}),
                         [](const ::testing::TestParamInfo<TableView>& i) {
                           return "seed" + std::to_string(i.param.mSeed) + "_" +
                                  std::to_string(static_cast<int>(i.param.mWidth)) + "x" +
                                  std::to_string(static_cast<int>(i.param.mHeight)) +
                                  (i.param.mLeftHanded ? "_leftHanded" : "");
                         });

}  // namespace
}  // namespace ft::test
