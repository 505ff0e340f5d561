// Tells the asset search where the program is (SDL knows) and finds the folder once.
#pragma once

#include <filesystem>

#include "platform/asset_search.h"

namespace ft {

// The assets folder, searched with the program's own folder first; empty when none is found.
std::filesystem::path findProgramAssets();

}  // namespace ft
