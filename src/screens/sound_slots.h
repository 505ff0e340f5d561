// The sound slots both screens' controllers index their clips by.
#pragma once

namespace ft {

struct SoundSlots {
  static constexpr int CARD_DEAL_SOUND = 0;
  static constexpr int CARD_DRAW_SOUND = 1;
  static constexpr int CARD_DROP_SOUND = 2;
  static constexpr int CARD_SHOVE_SOUND = 3;
  static constexpr int CARD_SWOOSH_SOUND = 4;
  static constexpr int CARD_SHUFFLE_SOUND = 5;
  static constexpr int BUTTON_TAP_SOUND = 6;
  static constexpr int VICTORY = 7;
  static constexpr int POINT_SCORE = 8;
};

}  // namespace ft
