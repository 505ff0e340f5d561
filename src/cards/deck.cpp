// Building, shuffling and dealing card objects, and dressing each one's face.
#include "cards/deck.h"

#include <optional>
#include <string>
#include <utility>

#include "cards/card_code.h"
#include "cards/card_component.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace ft {
namespace {

// Turns shuffled card codes into dressed card objects and takes the objects back. createDeck keeps
// the ordered codes for the next call and shuffles a copy into mDeck. getCard takes the code at
// mDeckTopPtr, gets an object from the scene, finds its parts once as CardParts and lets dressCard
// set the record and the art. returnCard hands an object back to the scene, where a later getCard
// may pick it up again.
const char* suitSpriteName(CardSymbols suit, bool fourColour) {
  switch (suit) {
    case CardSymbols::Club: return fourColour ? "Club-green" : "Club";
    case CardSymbols::Diamond: return fourColour ? "Diamond-blue" : "Diamond";
    case CardSymbols::Heart: return "Heart";
    case CardSymbols::Spade: return "Spade";
    case CardSymbols::None: break;
  }
  return "";
}

// Null is accepted here and in setSprite, so a card that lacks a part is dressed with the parts it
// has.
void setActive(SceneObject* part, bool on) {
  if (part) part->setActive(on);
}

void setSprite(SceneObject* part, const char* name) {
  if (part == nullptr) return;
  if (auto* sprite = part->get<Sprite>()) sprite->name = name;
}

// The parts of a card object the deck dresses, found in one pass over the face's children
// (each the first of its name, as find gives it): a card is dressed as it is dealt.
struct CardParts {
  // A pointer stays null when the card has no such part, so test it before use. The parts belong
  // to the card object, and a CardParts must not outlive it.
  SceneObject* mBack = nullptr;
  SceneObject* mFace = nullptr;
  SceneObject* mCorners[2] = {};  // the upper index, the lower
  SceneObject* mSuit = nullptr;   // under the upper index
  SceneObject* mPip = nullptr;    // the centre art of an ace or a number card
  SceneObject* mCourts[3] = {};   // jack, queen, king
  SceneObject* mJoker = nullptr;

  explicit CardParts(const SceneObject& card) {
    const SceneObject* root = card.child("root");
    if (root == nullptr) return;
    mBack = root->child("back");
    mFace = root->child("face");
    if (mFace == nullptr) return;
    const std::pair<std::string_view, SceneObject**> named[] = {
        {"letter_top_left", &mCorners[0]}, {"letter_bottom_right", &mCorners[1]}, {"letter_bottom_left", &mSuit},
        {"char_normal", &mPip},           {"char_jack", &mCourts[0]},            {"char_queen", &mCourts[1]},
        {"char_king", &mCourts[2]},       {"char_joker", &mJoker}};
    for (std::size_t i = 0; i < mFace->childCount(); ++i) {
      SceneObject* part = mFace->childAt(i);
      // A destroyed child can still be in the list; taking it would fill the slot and shut out a
      // live part of the same name.
      if (part->isDestroyed()) continue;
      for (const auto& [name, slot] : named)
        if (*slot == nullptr && part->name() == name) {
          *slot = part;
          break;
        }
    }
  }

  SceneObject* courtOf(FaceCards face) const {
    switch (face) {
      case FaceCards::Jack: return mCourts[0];
      case FaceCards::Queen: return mCourts[1];
      case FaceCards::King: return mCourts[2];
      default: return nullptr;
    }
  }
};

void setCornerLabels(const CardParts& parts, const char* text) {
  for (SceneObject* corner : parts.mCorners)
    if (corner)
      if (auto* label = corner->get<Label>()) label->text = text;
}

void paintCornerLabels(const CardParts& parts, Color ink) {
  for (SceneObject* corner : parts.mCorners)
    if (corner)
      if (auto* label = corner->get<Label>()) label->color = ink;
}

// The suit's ink for the corner indices; none keeps the template's near-black.
std::optional<Color> cornerInk(CardSymbols suit, const CardFaceStyle& style) {
  if (style.mFourColour && suit == CardSymbols::Club) return CLUB_GREEN;
  // Diamonds must be tested before isRedSuit, which matches them too and would give RED in the
  // four-colour deck.
  if (style.mFourColour && suit == CardSymbols::Diamond) return DIAMOND_BLUE;
  if (isRedSuit(suit)) return Deck::RED;
  return std::nullopt;
}

// The index, the suit under it and the centre art, placed for the look and the index's text.
void dressFace(const CardParts& parts, const CornerIndexLook& look) {
  const float signs[] = {-1, 1};  // the upper index on the left, the lower on the right
  for (int i = 0; i < 2; ++i) {
    SceneObject* part = parts.mCorners[i];
    if (!part) continue;
    float x = look.mX;
    if (auto* label = part->get<Label>()) {
      label->fontSize = look.mFontSize;
      // The text decides the width, so setCornerLabels has to run before dressFace. "10" has two
      // characters and takes the wide position and scale; "K" takes the normal ones.
      const bool wide = label->text.size() > 1;
      label->widthScale = wide ? look.mWideNarrowing : look.mNarrowing;
      if (wide) x = look.mWideX;
    }
    const float y = i == 0 ? look.mY : -look.mBottomY;
    // With NORMAL_INDEX a "K" stands at (-80, 121) above and at (80, -113) below. The part keeps
    // its own z.
    part->setLocalPosition(Vec3{signs[i] * x, y, part->localPosition().z});
  }
  if (SceneObject* suit = parts.mSuit) {
    if (auto* sprite = suit->get<Sprite>()) sprite->width = sprite->height = look.mSuitSize;
    suit->setLocalPosition(Vec3{look.mSuitX, look.mSuitY, suit->localPosition().z});
  }
  if (SceneObject* pip = parts.mPip) {
    if (auto* sprite = pip->get<Sprite>()) sprite->width = sprite->height = look.mPipSize;
    pip->setLocalPosition(Vec3{0, look.mPipY, pip->localPosition().z});
  }
  // All three groups are scaled, since this function is not told which face the card has.
  for (SceneObject* group : parts.mCourts)
    if (group) group->setScale(look.mCourtScale);
}

// The caller must already know that the face is a court card: anything but a jack or a queen gives
// "K".
const char* courtLetterOf(FaceCards face) {
  switch (face) {
    case FaceCards::Jack: return "J";
    case FaceCards::Queen: return "Q";
    default: return "K";
  }
}

// The index of a number card, 2 to 10, without building a string per card.
const char* numberIndexOf(std::int32_t value) {
  static const char* const INDICES[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10"};
  // The table starts at 2, so a 7 reads entry 5. Null makes dressCard build the text from the
  // number instead.
  return value >= 2 && value <= 10 ? INDICES[value - 2] : nullptr;
}

// Switches parts on but none off, so the other court groups and the figure of the other colour
// must already be hidden.
void dressCourtFigure(const CardParts& parts, CardSymbols suit, FaceCards face, const CardFaceStyle& style) {
  SceneObject* group = parts.courtOf(face);
  if (group == nullptr || suit == CardSymbols::None) return;
  group->setActive(true);
  const bool red = isRedSuit(suit);
  // The figure goes by red or black suit even in the four-colour deck; there only the suit symbols
  // and the index ink change.
  if (SceneObject* figure = group->child(red ? "charR" : "charB")) figure->setActive(true);
  for (const char* symbol : {"sym1", "sym2", "sym3"}) setSprite(group->child(symbol), suitSpriteName(suit, style.mFourColour));
  // dressCard has already painted the ink, but setCardCharacterSprite gets here without it.
  if (const std::optional<Color> ink = cornerInk(suit, style)) paintCornerLabels(parts, *ink);
}


// Attaches a fresh record for the code and sets up the face from the parts found.
bool dressCard(SceneObject& cardObject, const CardParts& parts, std::string_view code, const CardFaceStyle& style) {
  // The code is read before the object is touched, so a bad code leaves the card as it was.
  const auto record = cardFromCode(code);
  if (!record) return false;
  auto* component = cardObject.get<CardComponent>();
  // Added only when missing, so a card dressed again through setCardValues does not end up with
  // two components.
  if (component == nullptr) component = &cardObject.addComponent<CardComponent>();
  component->mCard = *record;  // a fresh record, mIsCribCard false

  const CardSymbols suit = record->mSymbol;
  if (suit != CardSymbols::None) {
    setSprite(parts.mSuit, suitSpriteName(suit, style.mFourColour));
    setSprite(parts.mPip, suitSpriteName(suit, style.mFourColour));
    if (const std::optional<Color> ink = cornerInk(suit, style)) paintCornerLabels(parts, *ink);
  }
  const FaceCards face = record->mFaceCard;
  if (face == FaceCards::Jack || face == FaceCards::Queen || face == FaceCards::King) {
    setActive(parts.mPip, false);
    dressCourtFigure(parts, suit, face, style);
    setCornerLabels(parts, courtLetterOf(face));
  } else if (face == FaceCards::Ace) {
    setActive(parts.mPip, true);
    setCornerLabels(parts, "A");
  } else if (face == FaceCards::None) {
    for (SceneObject* part : {parts.mPip, parts.mCorners[0], parts.mCorners[1], parts.mSuit}) setActive(part, false);
    setActive(parts.mJoker, true);
  } else {
    setActive(parts.mPip, true);
    if (const char* index = numberIndexOf(record->mFaceValue))
      setCornerLabels(parts, index);
    else
      setCornerLabels(parts, std::to_string(record->mFaceValue).c_str());
  }
  // Comes after the branches above because it measures the index text they set.
  dressFace(parts, style.mLargeIndices ? LARGE_INDEX : NORMAL_INDEX);
  // turnFaceDown has to come after dressing, since this line hides the back.
  setActive(parts.mBack, false);
  return true;
}
}  // namespace

void Deck::createDeck() {
  mDeckTopPtr = 0;
  // The ordered codes are built again only when the packs, faces or suits differ from those they
  // were made with.
  if (mOrdered.mCodes.empty() || mOrdered.mPacks != NUM_OF_DECK || mOrdered.mFaces != mCardFaceValues ||
      mOrdered.mSuits != mCardSymbols) {
    mOrdered = Ordered{mCardFaceValues, mCardSymbols, {}, NUM_OF_DECK};
    // One code for each pack, suit and face: thirteen faces and four suits would give 52 codes a
    // pack.
    for (std::int32_t pack = 0; pack < NUM_OF_DECK; ++pack) {
      for (const std::string& suit : mCardSymbols) {
        for (const std::string& face : mCardFaceValues) mOrdered.mCodes.push_back(makeCardCode(face, suit, pack));
      }
    }
  }
  // Each shuffle starts from the ordered codes, not from what the last one left. A copy is
  // shuffled because ShuffleList takes its list by non-const reference, and mOrdered must stay
  // intact for the next call.
  mDeck = mOrdered.mCodes;
  mDeck = ShuffleList(mDeck);
  logLine("Cards in Deck: " + std::to_string(mDeck.size()));
}

std::vector<std::string> Deck::ShuffleList(std::vector<std::string>& list, Random& random) {
  return drawEachFromWhatIsLeft(list, random);
}

SceneObject* Deck::getCard() {
  // mDeckTopPtr is the index of the next code. With 52 codes, 0 to 51 deal a card and 52 gives
  // null: the deck is used up.
  if (mDeckTopPtr < 0 || static_cast<std::size_t>(mDeckTopPtr) >= mDeck.size()) return nullptr;
  const std::string& code = mDeck[static_cast<std::size_t>(mDeckTopPtr)];
  const SceneObject* templ = cardTemplate();
  if (templ == nullptr || mDeckParent == nullptr) {
    logLine("Deck: no card template or parent for " + code);
    return nullptr;
  }
  Scene& scene = owner().scene();
  // Read at each deal, so a changed setting shows from the next card on. Without a screen or an
  // app the previous style stays in force.
  if (const Screen* screen = scene.screen(); screen && screen->hasApp()) mFaceStyle = faceStyleOf(screen->app().settings());
  // A card kept by returnCard is preferred; a new one is made from the template only when reuse
  // has none to give.
  SceneObject* reused = scene.reuse(*templ, *mDeckParent);
  SceneObject& card = reused ? *reused : scene.instantiate(*templ, *mDeckParent);
  card.setLocalPosition(Vec3{0, 0, 0});
  // The parts found once for the back and the face.
  const CardParts parts(card);
  setSprite(parts.mBack, "card-back");
  if (!dressCard(card, parts, code, mFaceStyle)) {
    logLine("Deck: not a card code: " + code);
    // Nobody else has seen this card yet, so it is removed here instead of being left under
    // mDeckParent.
    scene.destroy(card);
    return nullptr;
  }
  // Moves on only when a card is handed out; after each failure above the same code is still next.
  ++mDeckTopPtr;
  return &card;
}

// Null when CARD_THEME lies outside mCardTemplates or its entry is empty; getCard then deals
// nothing and returnCard destroys the card.
const SceneObject* Deck::cardTemplate() const {
  const bool have = CARD_THEME >= 0 && static_cast<std::size_t>(CARD_THEME) < mCardTemplates.size() &&
                    mCardTemplates[static_cast<std::size_t>(CARD_THEME)] != nullptr;
  return have ? mCardTemplates[static_cast<std::size_t>(CARD_THEME)] : nullptr;
}

void Deck::returnCard(SceneObject& cardObject) {
  Scene& scene = cardObject.scene();
  const SceneObject* templ = cardTemplate();
  // Kept only when the card lies in the deck's own scene, because that is the scene getCard asks
  // for a card to reuse.
  if (templ != nullptr && &scene == &owner().scene())
    scene.destroyToKeep(cardObject, *templ);
  else
    scene.destroy(cardObject);
}

void Deck::setCardBG(SceneObject& cardObject) { setSprite(cardObject.find("root/back"), "card-back"); }

// Uses the style of the last deal, as the settings are not read here. False means that the code
// was bad and the card is unchanged.
bool Deck::setCardValues(SceneObject& cardObject, std::string_view code) {
  return dressCard(cardObject, CardParts(cardObject), code, mFaceStyle);
}

// Goes by the suit and face passed in, not by the card's record, and leaves the record and the
// index text alone.
void Deck::setCardCharacterSprite(SceneObject& cardObject, CardSymbols suit, FaceCards face) {
  dressCourtFigure(CardParts(cardObject), suit, face, mFaceStyle);
}

// Switches the two parts only: mIsFaceVisible in the record keeps its value, so the flip handlers
// of CardComponent do not learn of the turn.
void Deck::turnFaceDown(SceneObject& cardObject) {
  if (SceneObject* root = cardObject.child("root")) {
    setActive(root->child("back"), true);
    setActive(root->child("face"), false);
  }
}

// Leaves the record alone too, and works on an object that has no CardComponent.
void Deck::turnFaceUp(SceneObject& cardObject) {
  if (SceneObject* root = cardObject.child("root")) {
    setActive(root->child("back"), false);
    setActive(root->child("face"), true);
  }
}

}  // namespace ft
