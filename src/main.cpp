// Entry point of the fifteen-two command.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/window_command.h"
#include "screens/game_screens.h"
#include "sim/named_points.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ft::WindowHooks window;
  window.mRegisterScreens = ft::registerGameScreens;
  window.mFindPoint = ft::findNamedPoint;
  ft::CliHooks hooks;
  hooks.mRunWindow = [&window](const ft::GlobalOptions& o, const ft::WindowCommand& c) {
    return ft::runWindowCommand(o, c, window);
  };
  return ft::runCli(args, hooks);
}
