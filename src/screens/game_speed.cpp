// The game's speed setting and the time rate it gives.
#include "screens/game_speed.h"

#include "platform/app.h"
#include "platform/settings.h"

namespace ft {

// Turns the stored integer into a speed, and the speed into a time rate or a label. A stored 2
// gives Fastest and rate 4; a stored 7, or nothing stored, gives Normal and rate 1.
GameSpeed speedOfSetting(int value) {
  switch (value) {
    case 1: return GameSpeed::Fast;
    case 2: return GameSpeed::Fastest;
    default: return GameSpeed::Normal;
  }
}

// Relies on the enumerators' order matching the cases in speedOfSetting; reordering them would
// break the round trip.
int settingOfSpeed(GameSpeed speed) { return static_cast<int>(speed); }

int timeRateOf(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return 2;
    case GameSpeed::Fastest: return 4;
    case GameSpeed::Normal: break;
  }
  return 1;
}

const char* speedLabel(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return "Fast";
    case GameSpeed::Fastest: return "Fastest";
    case GameSpeed::Normal: break;
  }
  return "Normal";
}

void applyStoredSpeed(App& app) {
  app.setTimeRate(timeRateOf(speedOfSetting(app.settings().getInt(SPEED_SETTING, 0))));
}

}  // namespace ft
