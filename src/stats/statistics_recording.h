// When the game keeps statistics, and the one call that adds a finished match to the file.
//
// The window game records every match it finishes; headless runs record only when asked
// (`sim --record-stats`), so tests and figures leave a settings folder's record alone.
#pragma once

#include "stats/statistics.h"

namespace ft {

class Settings;

void setStatisticsRecording(bool on);
bool isStatisticsRecording();

// The origin of a match about to be dealt from the shared generator: its seed, and the
// count of matches dealt from that seed so far, this one included.
MatchOrigin takeMatchOrigin();

// Adds the finished match to the statistics file in the settings' folder, when recording and
// the settings have a folder; a file that cannot be written is said in the debug log.
void recordFinishedMatch(const Settings& settings, const MatchState& match, const MatchOrigin& origin);

}  // namespace ft
