// Recording finished matches into the settings folder.
#include "stats/statistics_recording.h"

#include <cstdint>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "stats/statistics_file.h"

namespace ft {

namespace {
// Holds the switch for recording, off at the start, and numbers the matches dealt from each
// seeding of the shared generator. A finished match is added by loading the file, recording and
// saving, so no record is kept in memory between matches.
bool gRecording = false;
std::uint64_t gSeedingsSeen = 0;
std::int32_t gDealtSinceSeeding = 0;
}  // namespace

void setStatisticsRecording(bool on) { gRecording = on; }

MatchOrigin takeMatchOrigin() {
  const std::uint64_t seedings = sharedRandomSeedings();
  // Compares seedings, not seeds: two matches number 1 and 2, and a new seeding starts again at 1.
  if (seedings != gSeedingsSeen) {
    gSeedingsSeen = seedings;
    gDealtSinceSeeding = 0;
  }
  return MatchOrigin{sharedRandomSeed(), ++gDealtSinceSeeding};
}

std::string saveStatisticsBeside(Settings& settings, const Statistics& stats) {
  if (!settings.folder()) return {};
  std::string why = saveStatistics(*settings.folder(), stats);
  // Notifies only after a successful write.
  if (why.empty()) settings.notifyFileWritten();
  return why;
}

void recordFinishedMatch(Settings& settings, const MatchState& match) {
  if (!gRecording || !settings.folder()) return;
  Statistics stats = loadStatistics(*settings.folder());
  if (!recordMatch(stats, match, match.mOrigin)) return;
  if (const std::string why = saveStatisticsBeside(settings, stats); !why.empty()) logLine("statistics: " + why);
}

}  // namespace ft
