// The bare command: the game in its window.
#include "cli/command.h"
#include "platform/terminal_text.h"

namespace ft {

Command playCommand() {
  return Command{"", "[game options]",
                 "play in a window: --fullscreen, --size WxH, --scene NAME, --frames N;\n"
                 "                        headless: --screenshot FILE or --locate OBJECT,\n"
                 "                        with --scene NAME, --at SECONDS, --size WxH",
                 [](const CommandContext& ctx) {
                   // The window back end checks the game's own arguments.
                   if (!ctx.mHooks.mRunWindow && !ctx.mOptions.mArgs.empty()) {
                     std::fprintf(ctx.mErr, "fifteen-two: unexpected argument %s (try --help)\n",
                                  quoteForTerminal(ctx.mOptions.mArgs.front(), NAME_LIMIT).c_str());
                     return 2;
                   }
                   if (!ctx.mHooks.mRunWindow) {
                     std::fputs("fifteen-two: the game window is not built yet\n", ctx.mErr);
                     return 1;
                   }
                   return ctx.mHooks.mRunWindow(ctx.mOptions);
                 }};
}

}  // namespace ft
