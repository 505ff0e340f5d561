// When the game keeps statistics, and the one call that adds a finished match to the file.
//
// The window game records every match it finishes; headless runs record only when asked
// (`sim --record-stats`), so tests and figures leave a settings folder's record alone.
#pragma once

#include <string>

#include "stats/statistics.h"

namespace ft {

class Settings;

void setStatisticsRecording(bool on);

// The origin of a match about to be dealt from the shared generator: its seed, and the
// count of matches dealt from that seed so far, this one included.
MatchOrigin takeMatchOrigin();

// Adds the finished match to the statistics file in the settings' folder, when recording and
// the settings have a folder; a file that cannot be written is said in the debug log.
void recordFinishedMatch(Settings& settings, const MatchState& match);
// Writes the record into the settings' folder (a browser writes it through to its storage).
// Empty when written, else why not.
std::string saveStatisticsBeside(Settings& settings, const Statistics& stats);

}  // namespace ft
