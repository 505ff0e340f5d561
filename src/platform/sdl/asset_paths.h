// Finds the assets folder: next to the binary, in the installed data folder, or in the sources.
//
// Limits: the first candidate holding an "art" folder wins; nothing checks that the
// folder is complete. FIFTEEN_TWO_ASSETS_DIR overrides the search.
#pragma once

#include <filesystem>
#include <vector>

namespace ft {

// The candidates in the order they are tried.
std::vector<std::filesystem::path> assetCandidates();

// The assets folder, or an empty path when none is found.
std::filesystem::path findAssetsDir();

}  // namespace ft
