// `fifteen-two stats`: the person's statistics, as the Statistics screen shows them.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/command.h"
#include "platform/settings.h"
#include "stats/statistics_file.h"

namespace ft {

namespace {

int runStatsCommand(const CommandContext& context) {
  std::optional<std::filesystem::path> platformDefault;
  if (context.mHooks.mPreferenceFolder) platformDefault = context.mHooks.mPreferenceFolder();
  const std::optional<std::filesystem::path> folder = chooseConfigDir(context.mOptions.mConfigDir, platformDefault);
  // No folder at all keeps nothing: the record is empty.
  const Statistics stats = folder ? loadStatistics(*folder) : Statistics{};
  for (const std::string& line : describeStatistics(stats)) std::fprintf(context.mOut, "%s\n", line.c_str());
  return 0;
}

}  // namespace

Command statsCommand() {
  return Command{"stats",
                 "print the statistics of the matches played (from the settings folder: --config-dir, "
                 "$FIFTEEN_TWO_CONFIG_DIR or the platform's)",
                 [](CLI::App&) -> CommandRun { return runStatsCommand; }};
}

}  // namespace ft
