// Building, shuffling and dealing card objects, and dressing each one's face.
#include "cards/deck.h"

#include <optional>

#include "cards/card_code.h"
#include "cards/card_component.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace ft {
namespace {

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

void setActive(SceneObject& card, std::string_view path, bool on) {
  if (SceneObject* part = card.find(path)) part->setActive(on);
}

void setSprite(SceneObject* part, const char* name) {
  if (part == nullptr) return;
  if (auto* sprite = part->get<Sprite>()) sprite->name = name;
}

void setCornerLabels(SceneObject& card, const std::string& text) {
  for (const char* corner : {"root/face/letter_top_left", "root/face/letter_bottom_right"}) {
    if (SceneObject* part = card.find(corner)) {
      if (auto* label = part->get<Label>()) label->text = text;
    }
  }
}

void paintCornerLabels(SceneObject& card, Color ink) {
  for (const char* corner : {"root/face/letter_top_left", "root/face/letter_bottom_right"}) {
    if (SceneObject* part = card.find(corner)) {
      if (auto* label = part->get<Label>()) label->color = ink;
    }
  }
}

// The suit's ink for the corner indices; none keeps the template's near-black.
std::optional<Color> cornerInk(CardSymbols suit, const CardFaceStyle& style) {
  if (style.mFourColour && suit == CardSymbols::Club) return CLUB_GREEN;
  if (style.mFourColour && suit == CardSymbols::Diamond) return DIAMOND_BLUE;
  if (isRedSuit(suit)) return Deck::RED;
  return std::nullopt;
}

// The index, the suit under it and the centre art, placed for the look and the index's text.
void dressFace(SceneObject& card, const CornerIndexLook& look) {
  const float signs[] = {-1, 1};  // the upper index on the left, the lower on the right
  const char* corners[] = {"root/face/letter_top_left", "root/face/letter_bottom_right"};
  for (int i = 0; i < 2; ++i) {
    SceneObject* part = card.find(corners[i]);
    if (!part) continue;
    float x = look.mX;
    if (auto* label = part->get<Label>()) {
      label->fontSize = look.mFontSize;
      const bool wide = label->text.size() > 1;
      label->widthScale = wide ? look.mWideNarrowing : look.mNarrowing;
      if (wide) x = look.mWideX;
    }
    const float y = i == 0 ? look.mY : -look.mBottomY;
    part->setLocalPosition(Vec3{signs[i] * x, y, part->localPosition().z});
  }
  if (SceneObject* suit = card.find("root/face/letter_bottom_left")) {
    if (auto* sprite = suit->get<Sprite>()) sprite->width = sprite->height = look.mSuitSize;
    suit->setLocalPosition(Vec3{look.mSuitX, look.mSuitY, suit->localPosition().z});
  }
  if (SceneObject* pip = card.find("root/face/char_normal")) {
    if (auto* sprite = pip->get<Sprite>()) sprite->width = sprite->height = look.mPipSize;
    pip->setLocalPosition(Vec3{0, look.mPipY, pip->localPosition().z});
  }
  for (const char* court : {"root/face/char_jack", "root/face/char_queen", "root/face/char_king"})
    if (SceneObject* group = card.find(court)) group->setScale(look.mCourtScale);
}

const char* courtGroupOf(FaceCards face) {
  switch (face) {
    case FaceCards::Jack: return "root/face/char_jack";
    case FaceCards::Queen: return "root/face/char_queen";
    case FaceCards::King: return "root/face/char_king";
    default: return nullptr;
  }
}

const char* courtLetterOf(FaceCards face) {
  switch (face) {
    case FaceCards::Jack: return "J";
    case FaceCards::Queen: return "Q";
    default: return "K";
  }
}

}  // namespace

void Deck::createDeck() {
  mDeck.clear();
  mDeckTopPtr = 0;
  for (std::int32_t pack = 0; pack < NUM_OF_DECK; ++pack) {
    for (const std::string& suit : mCardSymbols) {
      for (const std::string& face : mCardFaceValues) mDeck.push_back(makeCardCode(face, suit, pack));
    }
  }
  mDeck = ShuffleList(mDeck);
  logLine("Cards in Deck: " + std::to_string(mDeck.size()));
}

std::vector<std::string> Deck::ShuffleList(std::vector<std::string>& list, Random& random) {
  return drawEachFromWhatIsLeft(list, random);
}

SceneObject* Deck::getCard() {
  if (mDeckTopPtr < 0 || static_cast<std::size_t>(mDeckTopPtr) >= mDeck.size()) return nullptr;
  const std::string& code = mDeck[static_cast<std::size_t>(mDeckTopPtr)];
  const SceneObject* templ = cardTemplate();
  if (templ == nullptr || mDeckParent == nullptr) {
    logLine("Deck: no card template or parent for " + code);
    return nullptr;
  }
  Scene& scene = owner().scene();
  if (const Screen* screen = scene.screen(); screen && screen->hasApp()) mFaceStyle = faceStyleOf(screen->app().settings());
  SceneObject* reused = scene.reuse(*templ, *mDeckParent);
  SceneObject& card = reused ? *reused : scene.instantiate(*templ, *mDeckParent);
  card.setLocalPosition(Vec3{0, 0, 0});
  setCardBG(card);
  if (!setCardValues(card, code)) {
    logLine("Deck: not a card code: " + code);
    scene.destroy(card);
    return nullptr;
  }
  ++mDeckTopPtr;
  return &card;
}

const SceneObject* Deck::cardTemplate() const {
  const bool have = CARD_THEME >= 0 && static_cast<std::size_t>(CARD_THEME) < mCardTemplates.size() &&
                    mCardTemplates[static_cast<std::size_t>(CARD_THEME)] != nullptr;
  return have ? mCardTemplates[static_cast<std::size_t>(CARD_THEME)] : nullptr;
}

void Deck::returnCard(SceneObject& cardObject) {
  Scene& scene = cardObject.scene();
  const SceneObject* templ = cardTemplate();
  if (templ != nullptr && &scene == &owner().scene())
    scene.destroyToKeep(cardObject, *templ);
  else
    scene.destroy(cardObject);
}

void Deck::setCardBG(SceneObject& cardObject) { setSprite(cardObject.find("root/back"), "card-back"); }

bool Deck::setCardValues(SceneObject& cardObject, std::string_view code) {
  const auto record = cardFromCode(code);
  if (!record) return false;
  auto* component = cardObject.get<CardComponent>();
  if (component == nullptr) component = &cardObject.addComponent<CardComponent>();
  component->mCard = *record;  // a fresh record, mIsCribCard false

  const CardSymbols suit = record->mSymbol;
  if (suit != CardSymbols::None) {
    setSprite(cardObject.find("root/face/letter_bottom_left"), suitSpriteName(suit, mFaceStyle.mFourColour));
    setSprite(cardObject.find("root/face/char_normal"), suitSpriteName(suit, mFaceStyle.mFourColour));
    if (const std::optional<Color> ink = cornerInk(suit, mFaceStyle)) paintCornerLabels(cardObject, *ink);
  }
  const FaceCards face = record->mFaceCard;
  if (courtGroupOf(face) != nullptr) {
    setActive(cardObject, "root/face/char_normal", false);
    setCardCharacterSprite(cardObject, suit, face);
    setCornerLabels(cardObject, courtLetterOf(face));
  } else if (face == FaceCards::Ace) {
    setActive(cardObject, "root/face/char_normal", true);
    setCornerLabels(cardObject, "A");
  } else if (face == FaceCards::None) {
    for (const char* part : {"root/face/char_normal", "root/face/letter_top_left", "root/face/letter_bottom_right",
                             "root/face/letter_bottom_left"}) {
      setActive(cardObject, part, false);
    }
    setActive(cardObject, "root/face/char_joker", true);
  } else {
    setActive(cardObject, "root/face/char_normal", true);
    setCornerLabels(cardObject, std::to_string(record->mFaceValue));
  }
  dressFace(cardObject, mFaceStyle.mLargeIndices ? LARGE_INDEX : NORMAL_INDEX);
  setActive(cardObject, "root/back", false);
  return true;
}

void Deck::setCardCharacterSprite(SceneObject& cardObject, CardSymbols suit, FaceCards face) {
  const char* groupPath = courtGroupOf(face);
  SceneObject* group = groupPath ? cardObject.find(groupPath) : nullptr;
  if (group == nullptr || suit == CardSymbols::None) return;
  group->setActive(true);
  const bool red = isRedSuit(suit);
  if (SceneObject* figure = group->child(red ? "charR" : "charB")) figure->setActive(true);
  for (const char* symbol : {"sym1", "sym2", "sym3"})
    setSprite(group->child(symbol), suitSpriteName(suit, mFaceStyle.mFourColour));
  if (const std::optional<Color> ink = cornerInk(suit, mFaceStyle)) paintCornerLabels(cardObject, *ink);
}

void Deck::turnFaceDown(SceneObject& cardObject) {
  setActive(cardObject, "root/back", true);
  setActive(cardObject, "root/face", false);
}

void Deck::turnFaceUp(SceneObject& cardObject) {
  setActive(cardObject, "root/back", false);
  setActive(cardObject, "root/face", true);
}

}  // namespace ft
