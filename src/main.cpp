// Entry point of the fifteen-two command.
#include <string>
#include <vector>

#include "cli/command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ft::CliHooks hooks;  // the window back end sets mRunWindow here
  return ft::runCli(args, hooks);
}
