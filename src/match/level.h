// How hard the computer plays: Easy keeps its first, simple rules; Medium weighs each choice;
// Hard also plays the count out against the hands the person may hold.
#pragma once

#include <optional>
#include <string_view>

namespace ft {

enum class Level { Easy, Medium, Hard };

// As the command line and the summary write it: "easy", "medium", "hard".
const char* levelName(Level level);
std::optional<Level> parseLevel(std::string_view text);

// The stored setting "level": 0 Easy, 1 Medium, 2 Hard; anything else (or none) is Easy.
inline constexpr const char* LEVEL_SETTING = "level";
Level levelOfSetting(int value);
int settingOfLevel(Level level);

}  // namespace ft
