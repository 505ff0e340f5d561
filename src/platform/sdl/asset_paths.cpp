// The program's folder for the asset search.
#include "platform/sdl/asset_paths.h"

#include <SDL.h>

#include "platform/log.h"

namespace ft {

std::filesystem::path findProgramAssets() {
  if (char* base = SDL_GetBasePath()) {
    setProgramDir(base);
    SDL_free(base);
  }
  const auto found = findAssetsDir();
  if (!found.empty()) logLine("assets: " + found.string());
  return found;
}

}  // namespace ft
