// The card faces as drawn with the real font: on every rank, in both looks, the corner indices
// keep inside the face and clear of the suit under them and of the centre art, and the upper
// one reads whole on a card of the pile that the next card covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cards/card_face_style.h"
#include "platform/components.h"
#include "platform/sdl/offscreen_canvas.h"
#include "support/card_scene.h"

namespace ft {
namespace {

const std::filesystem::path ASSETS(FT_SOURCE_ASSETS_DIR);

// The canvas shows the design space at one pixel a unit; the card lies at its centre, full size.
constexpr int CANVAS_WIDTH = 1920, CANVAS_HEIGHT = 1080;
constexpr int CARD_HALF_WIDTH = 125, CARD_HALF_HEIGHT = 175;
constexpr int EDGE_MARGIN = 6;  // units of plain paper between an index and the card's edge
constexpr int ART_MARGIN = 2;   // and between an index and any other art
// Cards on the pile lie 85 units apart at 0.98 of their size: what a later card leaves of one.
constexpr float PILE_STRIP = 85 / 0.98f;

using Mask = std::vector<bool>;  // the card's box, row by row from the top

class CardFaces : public testing::Test {
 protected:
  OffscreenCanvas mCanvas{CANVAS_WIDTH, CANVAS_HEIGHT, ASSETS};
  test::CardScene mCards{&mCanvas.text()};

  static constexpr const char* INDICES[] = {"root/face/letter_top_left", "root/face/letter_bottom_right"};

  // The indices and the rest of the face's art (what the deck showed for this card), each on or off.
  void showOnly(SceneObject& card, bool indices, bool art) {
    SceneObject* face = card.find("root/face");
    for (SceneObject* part : face->children()) {
      const std::string name = part->name();
      const bool isIndex = name == "letter_top_left" || name == "letter_bottom_right";
      if (name == "colorTint" || name == "jokerIcon" || name == "char_joker") continue;
      if (isIndex) {
        part->setActive(indices);
      } else if (mShownArt[name]) {
        part->setActive(art);
      }
    }
  }
  void noteShownArt(SceneObject& card) {
    mShownArt.clear();
    for (SceneObject* part : card.find("root/face")->children()) mShownArt[part->name()] = part->activeSelf();
  }

  Mask inkOf(const std::vector<SDL_Color>& paper) {
    Mask ink;
    const std::vector<SDL_Color> now = pixels();
    for (std::size_t i = 0; i < now.size(); ++i) {
      const SDL_Color a = now[i], b = paper[i];
      ink.push_back(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60);
    }
    return ink;
  }
  std::vector<SDL_Color> pixels() {
    mCanvas.render({&mCards.scene});
    std::vector<SDL_Color> out;
    for (int y = CANVAS_HEIGHT / 2 - CARD_HALF_HEIGHT; y < CANVAS_HEIGHT / 2 + CARD_HALF_HEIGHT; ++y)
      for (int x = CANVAS_WIDTH / 2 - CARD_HALF_WIDTH; x < CANVAS_WIDTH / 2 + CARD_HALF_WIDTH; ++x)
        out.push_back(mCanvas.pixel(x, y));
    return out;
  }
  static bool at(const Mask& m, int x, int y) {
    if (x < 0 || y < 0 || x >= 2 * CARD_HALF_WIDTH || y >= 2 * CARD_HALF_HEIGHT) return false;
    return m[static_cast<std::size_t>(y * 2 * CARD_HALF_WIDTH + x)];
  }

  std::map<std::string, bool> mShownArt;
};

TEST_F(CardFaces, IndicesKeepInsideTheFaceAndClearOfTheArt) {
  const char* ranks[] = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
  for (const bool large : {false, true}) {
    for (const char* rank : ranks) {
      for (const char* suit : {"h", "s"}) {
        const std::string code = std::string(rank) + "," + suit + ", 0";
        SCOPED_TRACE(code + (large ? " with large indices" : ""));
        mCards.deck->mFaceStyle.mLargeIndices = large;
        SceneObject& card = mCards.cardFor(code);
        noteShownArt(card);
        showOnly(card, false, false);
        const std::vector<SDL_Color> paper = pixels();
        showOnly(card, true, false);
        const Mask index = inkOf(paper);
        showOnly(card, false, true);
        const Mask art = inkOf(paper);

        int inked = 0, nearEdge = 0, onArt = 0, upperRight = 0;
        for (int y = 0; y < 2 * CARD_HALF_HEIGHT; ++y) {
          for (int x = 0; x < 2 * CARD_HALF_WIDTH; ++x) {
            if (!at(index, x, y)) continue;
            ++inked;
            if (y < CARD_HALF_HEIGHT) upperRight = std::max(upperRight, x + 1);
            if (x < EDGE_MARGIN || y < EDGE_MARGIN || x >= 2 * CARD_HALF_WIDTH - EDGE_MARGIN ||
                y >= 2 * CARD_HALF_HEIGHT - EDGE_MARGIN)
              ++nearEdge;
            bool touches = false;
            for (int dy = -ART_MARGIN; dy <= ART_MARGIN && !touches; ++dy)
              for (int dx = -ART_MARGIN; dx <= ART_MARGIN && !touches; ++dx) touches = at(art, x + dx, y + dy);
            onArt += touches;
          }
        }
        EXPECT_GT(inked, 1000) << "both indices are drawn";
        EXPECT_EQ(nearEdge, 0);
        EXPECT_EQ(onArt, 0);
        EXPECT_LE(upperRight, PILE_STRIP - ART_MARGIN) << "the upper index ends this far from the left edge";
        mCards.scene.destroy(card);
      }
    }
  }
}

}  // namespace
}  // namespace ft
