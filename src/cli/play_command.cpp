// The bare command: the game in its window.
#include <CLI/CLI.hpp>

#include <memory>

#include "cli/command.h"

namespace ft {

// Binds the window options to a WindowArguments and returns the function that reads them and opens
// the window after the parse. CLI11 holds references to the bound fields, so the shared pointer
// captured by that function keeps them alive until it runs.
Command playCommand() {
  return Command{"", "play in a window, or headless take a screenshot or locate an object",
                 [](CLI::App& app) -> CommandRun {
                   auto arguments = std::make_shared<WindowArguments>();
                   declareWindowOptions(app, *arguments);
                   return [arguments](const CommandContext& ctx) {
                     const ParsedWindowCommand parsed = readWindowCommand(*arguments);
                     if (!parsed.mError.empty()) {
                       std::fprintf(ctx.mErr, "fifteen-two: %s (try --help)\n", parsed.mError.c_str());
                       return 2;
                     }
                     // The hook may be unset; calling an empty std::function would throw, so this
                     // ends with status 1.
                     if (!ctx.mHooks.mRunWindow) {
                       std::fputs("fifteen-two: the game window is not built yet\n", ctx.mErr);
                       return 1;
                     }
                     return ctx.mHooks.mRunWindow(ctx.mOptions, parsed.mCommand);
                   };
                 }};
}

}  // namespace ft
