// How fast the game plays: "Normal" keeps every timing, "Fast" runs game time twice as fast,
// "Fastest" four times. Only the pace of game time changes, so a match's trace in game time
// is the same at every speed.
#pragma once

namespace ft {

class App;

enum class GameSpeed { Normal, Fast, Fastest };

// The stored setting "speed": 0 Normal, 1 Fast, 2 Fastest; anything else (or none) is Normal.
inline constexpr const char* SPEED_SETTING = "speed";
GameSpeed speedOfSetting(int value);
int settingOfSpeed(GameSpeed speed);
// Game seconds per wall second: 1, 2 or 4.
int timeRateOf(GameSpeed speed);
// As the settings panel shows it: "Normal", "Fast", "Fastest".
const char* speedLabel(GameSpeed speed);

// Reads the stored speed and sets the app's time rate by it.
void applyStoredSpeed(App& app);

}  // namespace ft
