// Entry point of the fifteen-two command.
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/sdl/command_line.h"

#if __has_include("screens/game_screens.h")
#include "screens/game_screens.h"
#define FT_HAS_GAME_SCREENS 1
#else
#include "sim/sim_run.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ft::WindowHooks window;
#ifdef FT_HAS_GAME_SCREENS
  window.mRegisterScreens = ft::registerGameScreens;
#else
  window.mRegisterScreens = ft::registerSimScreens;  // the table alone, until the title screen joins
#endif
  ft::CliHooks hooks;
  hooks.mRunWindow = [&window](const ft::GlobalOptions& o) { return ft::runWindowCommand(o, window); };
  return ft::runCli(args, hooks);
}
