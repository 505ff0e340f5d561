// The one search for the assets folder (art, fonts, layouts), for every back end.
//
// Limits: the first candidate holding an "art" folder wins; nothing checks that the
// folder is complete. FIFTEEN_TWO_ASSETS_DIR overrides the search. The program's own
// folder is known only once a back end has told it (setProgramDir).
#pragma once

#include <filesystem>
#include <vector>

namespace ft {

// Where the running program lives; its assets/ and ../share/fifteen-two/assets come first.
void setProgramDir(const std::filesystem::path& dir);

// The candidates in the order they are tried: the override, beside the program, the
// source tree the program was built from, the install folder it was built for.
std::vector<std::filesystem::path> assetCandidates();

// The first candidate that holds art, or an empty path when none does.
std::filesystem::path findAssetsDir();

// The assets folder everything reads from: the search's answer, else the install folder.
std::filesystem::path assetsDir();
std::filesystem::path layoutsDir();

}  // namespace ft
