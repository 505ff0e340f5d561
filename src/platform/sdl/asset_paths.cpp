// The search order of the assets folder.
#include "platform/sdl/asset_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "platform/log.h"

namespace ft {

std::vector<std::filesystem::path> assetCandidates() {
  std::vector<std::filesystem::path> out;
  if (const char* env = std::getenv("FIFTEEN_TWO_ASSETS_DIR"); env && *env) out.emplace_back(env);
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path bin(base);
    SDL_free(base);
    out.push_back(bin / "assets");
    out.push_back(bin / ".." / "share" / "fifteen-two" / "assets");
  }
  out.emplace_back(FT_INSTALL_ASSETS_DIR);
  out.emplace_back(FT_SOURCE_ASSETS_DIR);
  return out;
}

std::filesystem::path findAssetsDir() {
  std::error_code ec;
  for (const auto& p : assetCandidates()) {
    if (std::filesystem::is_directory(p / "art", ec)) {
      const auto found = std::filesystem::weakly_canonical(p, ec);
      logLine("assets: " + found.string());
      return found;
    }
  }
  return {};
}

}  // namespace ft
