// The deck: builds and shuffles the card codes of a pack and hands out card objects from the top.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_face_style.h"
#include "cards/constants.h"
#include "cards/pack_order.h"
#include "platform/component.h"
#include "platform/random.h"
#include "platform/vec.h"

namespace ft {

class SceneObject;

// Sits on the table controller's object. Builds its first pack when it starts, so the layout
// lists it before the controller that draws the cut from it.
class Deck : public Component {
 public:
  static constexpr Color RED{201, 0, 15, 255};  // corner labels of hearts and diamonds

  std::vector<SceneObject*> mCardTemplates;
  SceneObject* mDeckParent = nullptr;  // every new card object is made under it
  std::int32_t CARD_THEME = 0;         // index into mCardTemplates
  std::int32_t NUM_OF_DECK = 1;
  std::vector<std::string> mCardFaceValues{std::begin(PACK_FACES), std::end(PACK_FACES)};
  std::vector<std::string> mCardSymbols{std::begin(PACK_SUITS), std::end(PACK_SUITS)};
  std::vector<std::string> mDeck;  // shuffled codes of the current build
  std::int32_t mDeckTopPtr = 0;    // next code to hand out
  std::int32_t mCardDepth = 4;
  // The look of the faces made from now on; read from the settings as each card is made.
  CardFaceStyle mFaceStyle;

  // Lives with the controller's screen; never copied with a template.
  std::unique_ptr<Component> clone() const override { return nullptr; }
  void onStart() override { createDeck(); }

  // A complete new pack in a new random order (shared generator); hands out from its first code.
  void createDeck();
  // A new face-up card object for the top code, or none when this build is used up.
  SceneObject* getCard();
  // Takes a card object off the table as a destroy does; the deck keeps it to make a later
  // card from, exactly as a fresh copy of the template.
  void returnCard(SceneObject& cardObject);
  void turnFaceDown(SceneObject& cardObject);
  void turnFaceUp(SceneObject& cardObject);
  void setCardBG(SceneObject& cardObject);
  void setCardCharacterSprite(SceneObject& cardObject, CardSymbols suit, FaceCards face);
  // Attaches a fresh record for the code and sets up the face; false for a code no pack holds.
  bool setCardValues(SceneObject& cardObject, std::string_view code);

  // The template of the current theme, or none.
  const SceneObject* cardTemplate() const;

  // Draws every element in turn uniformly from what is left; empties the input.
  static std::vector<std::string> ShuffleList(std::vector<std::string>& list, Random& random = sharedRandom());

 private:
  // The codes of a build before the shuffle, and what they were made from: every hand builds a
  // pack, and the same faces, suits and count give the same codes.
  struct Ordered {
    std::vector<std::string> mFaces, mSuits, mCodes;
    std::int32_t mPacks = 0;
  };
  Ordered mOrdered;
};

}  // namespace ft
