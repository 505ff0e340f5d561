// HandScoreDialog: the total of one count of the show.
#include "screens/hand_score_dialog.h"

#include <string>

#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "presentation/count_breakdown.h"
#include "presentation/scene_text.h"

namespace ft {

namespace {

// Phone size: a capital of DejaVu Sans at 54 is 39 UI units high.
constexpr int COUNT_FONT_SIZE = 54;
constexpr float ROW_PITCH = 64;
constexpr float POINTS_COLUMN = 130;  // the points stand right-aligned in it
constexpr float CARD_GAP = 16;
constexpr float SAID_GAP = 40;
constexpr Color INK{52, 38, 24, 255};
constexpr Color BLACK_SUIT{23, 24, 28, 255};
constexpr Color RED_SUIT{201, 0, 15, 255};
constexpr Color POINTS_INK{15, 76, 90, 255};

// Measures at COUNT_FONT_SIZE, the size add gives its labels; if the two differed, right-aligned
// and centred text would shift.
float textWidth(SceneObject& parent, const std::string& text) {
  return parent.scene().textMeasurer().measure(text, COUNT_FONT_SIZE).width;
}

// The labels under one anchor, written in order over those the last breakdown left there: the
// dialog comes up three times a hand, and making and collecting its labels each time cost more
// than the rest of it. Labels left over are hidden.
class TextSlots {
 public:
  explicit TextSlots(SceneObject* parent) : mParent(parent) {}
  // A copy would hide labels from its own mNext when it ended, including ones the original had
  // filled since.
  TextSlots(const TextSlots&) = delete;
  TextSlots& operator=(const TextSlots&) = delete;
  // Hides what this pass did not reach: if the last breakdown filled 12 labels and this one 9,
  // those at 9 to 11 go inactive. With nothing added, every child is hidden.
  ~TextSlots() {
    if (!mParent) return;
    for (std::size_t i = mNext; i < mParent->childCount(); ++i) mParent->childAt(i)->setActive(false);
  }

  SceneObject* parent() const { return mParent; }

  // A label whose left edge is at x; returns its width.
  float add(const std::string& text, Color color, float x, float y) {
    return add(text, color, x, y, textWidth(*mParent, text));
  }
  // The same, its width known.
  float add(const std::string& text, Color color, float x, float y, float width) {
    Label* label = nullptr;
    SceneObject* obj = nullptr;
    // Walks on to the next child that is still alive and has a Label; the others are passed over
    // for good in this pass.
    while (mNext < mParent->childCount() && !label) {
      obj = mParent->childAt(mNext++);
      label = obj->isDestroyed() ? nullptr : obj->get<Label>();
    }
    if (label) {
      label->text = text;
      label->color = color;
      label->fontSize = COUNT_FONT_SIZE;
      obj->setActive(true);
    } else {
      obj = &mParent->scene().create("Text", *mParent);
      obj->addComponent<Label>(text, color, COUNT_FONT_SIZE);
      // Reached only when no child was left to reuse, so counting the new label as used keeps the
      // destructor from hiding it.
      mNext = mParent->childCount();
    }
    // The label's position is its centre: a left edge at 10 and a width of 40 put it at 30.
    obj->setLocalPosition({x + width / 2, y, 0});
    return width;
  }

 private:
  SceneObject* mParent;
  std::size_t mNext = 0;
};

// Returns the width of the cards without the gap after the last: two cards 50 wide move x by 132
// and return 116. No cards return 0, not a negative gap.
float addCards(TextSlots& slots, const std::vector<Card>& cards, float x, float y) {
  const float start = x;
  for (const Card& card : cards) {
    x += slots.add(cardFaceText(card), isRedCard(card) ? RED_SUIT : BLACK_SUIT, x, y) + CARD_GAP;
  }
  return cards.empty() ? 0 : x - CARD_GAP - start;
}

// Cards written and measured once, for a line centred on them.
struct CardFaces {
  // Both vectors run parallel to the cards they were made from, one entry for each card in the
  // same order.
  std::vector<std::string> mTexts;
  std::vector<float> mWidths;
  float mWidth = 0;  // all of them with their gaps
};

CardFaces facesOf(SceneObject& parent, const std::vector<Card>& cards) {
  CardFaces faces;
  faces.mTexts.reserve(cards.size());
  faces.mWidths.reserve(cards.size());
  for (const Card& card : cards) {
    faces.mTexts.push_back(cardFaceText(card));
    faces.mWidths.push_back(textWidth(parent, faces.mTexts.back()));
    faces.mWidth += faces.mWidths.back() + CARD_GAP;
  }
  // The loop adds a gap after each card, the last included; it is taken off so the line centres on
  // the cards alone. The check keeps an empty line at 0.
  if (!cards.empty()) faces.mWidth -= CARD_GAP;
  return faces;
}

// The faces must come from facesOf for these same cards: texts and widths are read by the card's
// index.
void addFaces(TextSlots& slots, const std::vector<Card>& cards, const CardFaces& faces, float x, float y) {
  for (std::size_t i = 0; i < cards.size(); ++i)
    x += slots.add(faces.mTexts[i], isRedCard(cards[i]) ? RED_SUIT : BLACK_SUIT, x, y, faces.mWidths[i]) + CARD_GAP;
}

}  // namespace

// Fills up to three groups of labels, skipping a group whose anchor the layout lacks. Each group
// has its own TextSlots in its own block, so its leftover labels are hidden as the block ends.
void HandScoreDialog::showBreakdown(const std::vector<Award>& awards, const CardList& hand, const Card* starter,
                                    const std::string& note) {
  if (mCountRows) {
    TextSlots rows(mCountRows);
    float y = 0;
    for (const CountRow& row : sayCount(awards)) {
      const std::string points = "+" + std::to_string(row.mPoints);
      // Right-aligned by starting early: points 50 wide start at 80 and end at the column's edge,
      // 130.
      rows.add(points, POINTS_INK, POINTS_COLUMN - textWidth(*mCountRows, points), y);
      // Cards start at 130 + 32 = 162. If they take 116, the said text starts at 162 + 116 + 40 =
      // 318; a row without cards has it at 202.
      const float cards = addCards(rows, row.mCards, POINTS_COLUMN + CARD_GAP * 2, y);
      rows.add(row.mSaid, INK, POINTS_COLUMN + CARD_GAP * 2 + cards + SAID_GAP, y);
      y -= ROW_PITCH;
    }
  }

  // The counted cards, centred on their anchors.
  if (mCountedCards) {
    TextSlots counted(mCountedCards);
    std::vector<Card> held;
    for (const Card* card : hand)
      if (card) held.push_back(*card);
    // Measured before any label is placed, because the left edge depends on the whole width: 400
    // wide starts at -200.
    const CardFaces faces = facesOf(*mCountedCards, held);
    addFaces(counted, held, faces, -faces.mWidth / 2, 0);
  }
  if (mCountedStarter) {
    // Made before the starter is checked: with no starter nothing is added, and its end hides the
    // caption and card of the last count.
    TextSlots shown(mCountedStarter);
    if (starter) {
      const std::string caption = "Starter";
      const std::vector<Card> cards{*starter};
      const float captionText = textWidth(*mCountedStarter, caption);
      const float captionWidth = captionText + SAID_GAP / 2;
      const CardFaces faces = facesOf(*mCountedStarter, cards);
      // Caption, half gap and card are centred as one: a caption of 100 and a card of 50 make 170,
      // so the caption starts at -85, the card at 35, and the card ends at 85.
      const float x = -(captionWidth + faces.mWidth) / 2;
      shown.add(caption, INK, x, 0, captionText);
      addFaces(shown, cards, faces, x + captionWidth, 0);
    }
  }
  setLabelText(mCountNote, note);
}

// Moves the panel to its origin first, so that the slide starts there, then fills in the labels. A
// hand that is neither YOU_HAND nor AI_HAND keeps the title and sprite already there.
void HandScoreDialog::show(std::int32_t hand, std::int32_t points, const ReasonsMap&, bool crib) {
  if (const TableDialogHost* table = TableDialogHost::mInstance) placeAt(table->dialogOrigin());
  setLabelText(mHandPoints, std::to_string(points));
  if (hand == YOU_HAND) {
    setLabelText(mWhoseHandName, crib ? "Your Crib Score" : "Your Hand Score");
    setSpriteName(mWhoseHandSprite, "playerScoreBG");
  } else if (hand == AI_HAND) {
    setLabelText(mWhoseHandName, crib ? "AI's Crib Score" : "AI's Hand Score");
    setSpriteName(mWhoseHandSprite, "aiscoreBg");
  }
  // The trace text reads the title back from its label, so this must follow the branches above; it
  // gives, for example, "Your Hand Score 12".
  slideInWithSound(labelText(mWhoseHandName) + " " + std::to_string(points));
}

void HandScoreDialog::hide() { slideOut(); }

void HandScoreDialog::onOK() {
  // closeOnOK clears isShowing, so a second press returns here and onHandScoreDialogDone is not
  // scheduled twice.
  if (!closeOnOK(Tap::AfterHide, true)) return;
  FT_INVOKE(startCountingOtherHand, CLOSED_DELAY);
}

// Looks the table up when the delay is over, not at the press, since the table may have gone in
// between.
void HandScoreDialog::startCountingOtherHand() {
  if (TableDialogHost* table = TableDialogHost::mInstance) table->onHandScoreDialogDone();
}

void HandScoreDialog::registerLayoutType(LayoutTypes& types) {
  types.add<HandScoreDialog>("HandScoreDialog", [](HandScoreDialog& c, LayoutBinder& b) {
    b.object("mDialog", c.mDialog);
    b.object("mHandPoints", c.mHandPoints);
    b.object("mWhoseHandName", c.mWhoseHandName);
    b.object("mWhoseHandSprite", c.mWhoseHandSprite);
    b.optionalObject("mCountRows", c.mCountRows);
    b.optionalObject("mCountedCards", c.mCountedCards);
    b.optionalObject("mCountedStarter", c.mCountedStarter);
    b.optionalObject("mCountNote", c.mCountNote);
    c.bindTargets(b);
    b.action("onOK", [&c] { c.onOK(); });
  });
}

}  // namespace ft
