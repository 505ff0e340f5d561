// The search order of the assets folder.
#include "platform/asset_search.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace ft {
namespace fs = std::filesystem;

namespace {
// Builds an ordered list of possible assets folders and picks the first one with an art folder
// inside. The program's folder sits in a function-local static, empty until setProgramDir fills
// it, and the list is rebuilt at each call.
std::optional<fs::path>& programDir() {
  static std::optional<fs::path> dir;
  return dir;
}
}  // namespace

void setProgramDir(const fs::path& dir) { programDir() = dir; }

std::vector<fs::path> assetCandidates() {
  std::vector<fs::path> out;
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("FIFTEEN_TWO_ASSETS_DIR"); env && *env) out.emplace_back(env);
  if (const auto& bin = programDir()) {
    out.push_back(*bin / "assets");
    out.push_back(*bin / ".." / "share" / "fifteen-two" / "assets");
  }
#ifdef FT_SOURCE_ASSETS_DIR
  out.emplace_back(FT_SOURCE_ASSETS_DIR);
#endif
#ifdef FT_INSTALL_ASSETS_DIR
  out.emplace_back(FT_INSTALL_ASSETS_DIR);
#endif
  return out;
}

fs::path findAssetsDir() {
  std::error_code ec;
  for (const auto& p : assetCandidates()) {
    // With the error code, a folder that cannot be examined is passed over instead of throwing.
    if (fs::is_directory(p / "art", ec)) {
      const auto found = fs::weakly_canonical(p, ec);
      return ec ? p : found;
    }
  }
  return {};
}

fs::path assetsDir() {
  if (auto found = findAssetsDir(); !found.empty()) return found;
#ifdef FT_INSTALL_ASSETS_DIR
  return FT_INSTALL_ASSETS_DIR;
#else
  return "assets";
#endif
}

fs::path layoutsDir() { return assetsDir() / "layouts"; }

}  // namespace ft
