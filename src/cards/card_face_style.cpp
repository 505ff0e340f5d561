// Reading the card face settings.
#include "cards/card_face_style.h"

#include "platform/settings.h"

namespace ft {

CardFaceStyle faceStyleOf(const Settings& settings) {
  return CardFaceStyle{settings.getInt(FOUR_COLOUR_DECK_SETTING, 0) == 1, settings.getInt(LARGE_INDICES_SETTING, 0) == 1};
}

}  // namespace ft
