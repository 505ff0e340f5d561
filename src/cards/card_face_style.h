// How card faces are dressed: the four-colour deck (clubs green, diamonds blue) and large
// corner indices, each a stored setting read when a card face is made.
#pragma once

#include "platform/vec.h"

namespace ft {

class Settings;

inline constexpr const char* FOUR_COLOUR_DECK_SETTING = "four-colour-deck";  // 1 on, else off
inline constexpr const char* LARGE_INDICES_SETTING = "large-indices";        // 1 on, else off

struct CardFaceStyle {
  bool mFourColour = false;
  bool mLargeIndices = false;
};

CardFaceStyle faceStyleOf(const Settings& settings);

// The four-colour deck's inks, for the corner indices; the suit art has its own files.
inline constexpr Color CLUB_GREEN{0, 122, 51, 255};
inline constexpr Color DIAMOND_BLUE{16, 82, 204, 255};

// The corner index: font size and its distance from the card's centre line; the small suit
// under it, its size and place.
struct CornerIndexLook {
  int mFontSize;
  float mX, mY;
  float mSuitSize;
  float mSuitX, mSuitY;
};
inline constexpr CornerIndexLook NORMAL_INDEX{60, 84, 132, 40, -90, 78};
inline constexpr CornerIndexLook LARGE_INDEX{78, 70, 126, 50, -88, 62};

}  // namespace ft
