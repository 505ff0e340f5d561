// The statistics file: "statistics.json" in the settings folder, written atomically.
//
// A missing file is an empty record. One that cannot be parsed, holds the wrong shapes or
// is far too large is an empty record too: it is renamed to "statistics.json.bad" (replacing
// an older one) so the next write does not lose what a person might still recover, and the
// debug log says so in one line. Reading never throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "stats/statistics.h"

namespace ft {

inline constexpr const char* STATISTICS_FILE_NAME = "statistics.json";
inline constexpr std::size_t STATISTICS_MAX_BYTES = 256 * 1024;

Statistics loadStatistics(const std::filesystem::path& folder);
// Empty when written, else why not.
std::string saveStatistics(const std::filesystem::path& folder, const Statistics& stats);

// The record as the file holds it, and back; fromJsonText is empty for anything malformed.
std::string statisticsToJsonText(const Statistics& stats);
std::optional<Statistics> statisticsFromJsonText(const std::string& text);

}  // namespace ft
