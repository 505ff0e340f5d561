// Entry point of the fifteen-two command.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/window_command.h"
#include "platform/sdl/window_game.h"
#include "app/game_screens.h"
#include "sim/named_points.h"
#include "stats/statistics_recording.h"

// Hands runCli the arguments after the program name, with hooks that reach the window game and the
// preference folder, and returns its result as the exit status.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ft::WindowHooks window;
  window.mRegisterScreens = ft::registerGameScreens;
  window.mFindPoint = ft::findNamedPoint;
  ft::CliHooks hooks;
  // window is captured by reference, so it must stay alive while this hook can be called.
  hooks.mRunWindow = [&window](const ft::GlobalOptions& o, const ft::WindowCommand& c) {
    ft::setStatisticsRecording(true);  // the person's own matches
    return ft::runWindowCommand(o, c, window);
  };
  hooks.mPreferenceFolder = ft::platformPreferenceFolder;
  return ft::runCli(args, hooks);
}
