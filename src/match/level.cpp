// The level's names and its stored number.
#include "match/level.h"

#include <array>

namespace ft {

namespace {

// Turns a level into its name or number and back by trying each entry of this table, so a level
// absent from it could be written but not read back.
constexpr std::array<Level, 3> LEVELS{Level::Easy, Level::Medium, Level::Hard};

}  // namespace

const char* levelName(Level level) {
  switch (level) {
    case Level::Easy: return "easy";
    case Level::Medium: return "medium";
    case Level::Hard: return "hard";
  }
  return "easy";
}

std::optional<Level> parseLevel(std::string_view text) {
  for (Level level : LEVELS) {
    if (text == levelName(level)) return level;
  }
  return std::nullopt;
}

Level levelOfSetting(int value) {
  for (Level level : LEVELS) {
    if (value == settingOfLevel(level)) return level;
  }
  return Level::Easy;
}

// The number is the enumerator's position, so reordering the enum would change what stored
// settings mean.
int settingOfLevel(Level level) { return static_cast<int>(level); }

}  // namespace ft
