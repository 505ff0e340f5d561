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

// The corner index and what must keep clear of it. Cards lie as small as 0.6 of their size
// (the computer's hand, the cut, the starter), so the index is large enough to read there: its
// capitals stay at least 39 UI units high. A two-character index ("10") stands further in.
struct CornerIndexLook {
  int mFontSize;
  float mX, mY;
  float mBottomY;  // the lower index stands higher: its letters' tails (J, Q) hang towards the edge
  float mWideX;
  // Width scales of a one-letter and a two-figure index: on the pile a later card covers all
  // but a strip of 87 units of a card, and the upper index must read whole there.
  float mNarrowing, mWideNarrowing;
  float mSuitSize;
  float mSuitX, mSuitY;
  float mPipSize, mPipY;  // the large suit of an ace or a number card
  float mCourtScale;      // the court figure with its suits
};
inline constexpr CornerIndexLook NORMAL_INDEX{90, 80, 121, 113, 80, 1, 0.68f, 46, -85, 44, 110, -10, 0.74f};
inline constexpr CornerIndexLook LARGE_INDEX{108, 80, 115, 108, 80, 0.85f, 0.55f, 46, -80, 30, 90, -15, 0.56f};

}  // namespace ft
