// Reading and writing the statistics file.
#include "stats/statistics_file.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/small_file.h"

namespace ft {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Converts a Statistics value to JSON and back, and keeps that text in the settings folder.
// Loading reads the file with a size limit, parses it and checks every field it uses, giving
// either a complete record or an empty one. Saving writes the whole record anew. The writer and
// the reader spell the same keys separately, so a key changed in one must change in the other. The
// order of these names is the order of the slots in mByLevel.
constexpr const char* LEVEL_KEYS[] = {"easy", "medium", "hard"};

// A whole number in [lo, hi] under `key`, or none.
// Signed types only: the bounds are compared as long long.
template <typename T>
std::optional<T> wholeAt(const json& obj, const char* key, T lo = 0, T hi = std::numeric_limits<T>::max()) {
  const auto it = obj.find(key);
  // A fraction such as 3.0 or a quoted number is refused, not converted.
  if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
  // An unsigned value past the signed range turns negative here, so the callers' lower bounds of 0
  // or 1 refuse it.
  const long long v = it->get<long long>();
  // Checked before narrowing: 3000000000 read as a 32-bit count gives none instead of wrapping.
  if (v < static_cast<long long>(lo) || v > static_cast<long long>(hi)) return std::nullopt;
  return static_cast<T>(v);
}

// A seed is any 64-bit number, past what a signed reading holds.
std::optional<std::uint64_t> seedAt(const json& obj, const char* key) {
  const auto it = obj.find(key);
  // The parser stores whole numbers without a minus sign as unsigned, so 18446744073709551615
  // passes and -1 does not.
  if (it == obj.end() || !it->is_number_unsigned()) return std::nullopt;
  return it->get<std::uint64_t>();
}

}  // namespace

std::string statisticsToJsonText(const Statistics& s) {
  json doc = json::object();
  json levels = json::object();
  for (std::size_t i = 0; i < s.mByLevel.size(); ++i)
    levels[LEVEL_KEYS[i]] = {{"played", s.mByLevel[i].mPlayed}, {"won", s.mByLevel[i].mWon}};
  doc["levels"] = levels;
  doc["skunksGiven"] = s.mSkunksGiven;
  doc["skunksTaken"] = s.mSkunksTaken;
  doc["hands"] = s.mHands;
  doc["playPoints"] = s.mPlayPoints;
  doc["handPoints"] = s.mHandPoints;
  doc["cribPoints"] = s.mCribPoints;
  doc["bestHand"] = s.mBestHand;
  doc["streak"] = s.mStreak;
  doc["longestStreak"] = s.mLongestStreak;
  // Made an array explicitly: with no matches a plain json value would stay null, which the reader
  // refuses.
  json recent = json::array();
  for (const RecentMatch& m : s.mRecent)
    recent.push_back({{"won", m.mWon},
                      {"you", m.mYourScore},
                      {"ai", m.mComputersScore},
                      {"level", levelName(m.mLevel)},
                      {"seed", m.mOrigin.mSeed},
                      {"match", m.mOrigin.mOrdinal}});
  doc["recent"] = recent;
  return doc.dump(2) + "\n";
}

std::optional<Statistics> statisticsFromJsonText(const std::string& text) {
  // With exceptions off, bad syntax yields a discarded value, tested on the next line.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  Statistics s;
  const auto levels = doc.find("levels");
  if (levels == doc.end() || !levels->is_object()) return std::nullopt;
  for (std::size_t i = 0; i < s.mByLevel.size(); ++i) {
    const auto level = levels->find(LEVEL_KEYS[i]);
    if (level == levels->end() || !level->is_object()) return std::nullopt;
    const auto played = wholeAt<std::int32_t>(*level, "played");
    const auto won = wholeAt<std::int32_t>(*level, "won");
    // More wins than matches would make the lost count negative: 5 won of 3 played would show -2.
    if (!played || !won || *won > *played) return std::nullopt;
    s.mByLevel[i] = LevelRecord{*played, *won};
  }
  const auto given = wholeAt<std::int32_t>(doc, "skunksGiven");
  const auto taken = wholeAt<std::int32_t>(doc, "skunksTaken");
  const auto hands = wholeAt<std::int64_t>(doc, "hands");
  const auto play = wholeAt<std::int64_t>(doc, "playPoints");
  const auto hand = wholeAt<std::int64_t>(doc, "handPoints");
  const auto crib = wholeAt<std::int64_t>(doc, "cribPoints");
  const auto best = wholeAt<std::int32_t>(doc, "bestHand", 0, 29);
  const auto streak = wholeAt<std::int32_t>(doc, "streak");
  const auto longest = wholeAt<std::int32_t>(doc, "longestStreak");
  // One missing or out-of-range figure refuses the whole record, and the values below may be read
  // only after this test.
  if (!given || !taken || !hands || !play || !hand || !crib || !best || !streak || !longest) return std::nullopt;
  s.mSkunksGiven = *given;
  s.mSkunksTaken = *taken;
  s.mHands = *hands;
  s.mPlayPoints = *play;
  s.mHandPoints = *hand;
  s.mCribPoints = *crib;
  s.mBestHand = *best;
  s.mStreak = *streak;
  s.mLongestStreak = *longest;
  const auto recent = doc.find("recent");
  // The length is checked before any entry is read, which keeps the limit recordMatch also holds
  // to.
  if (recent == doc.end() || !recent->is_array() || recent->size() > Statistics::RECENT_KEPT) return std::nullopt;
  for (const json& m : *recent) {
    if (!m.is_object()) return std::nullopt;
    const auto wonIt = m.find("won");
    const auto levelIt = m.find("level");
    const auto you = wholeAt<std::int32_t>(m, "you", 0, 1000);
    const auto ai = wholeAt<std::int32_t>(m, "ai", 0, 1000);
    const auto seed = seedAt(m, "seed");
    // Ordinals start at 1 because takeMatchOrigin raises its count before using it.
    const auto ordinal = wholeAt<std::int32_t>(m, "match", 1);
    // Each end test stands before the type test on the same iterator, which must not be read when
    // the key is absent.
    if (wonIt == m.end() || !wonIt->is_boolean() || levelIt == m.end() || !levelIt->is_string() || !you || !ai ||
        !seed || !ordinal)
      return std::nullopt;
    const std::optional<Level> level = parseLevel(levelIt->get<std::string>());
    if (!level) return std::nullopt;
    s.mRecent.push_back(RecentMatch{wonIt->get<bool>(), *you, *ai, *level, MatchOrigin{*seed, *ordinal}});
  }
  return s;
}

Statistics loadStatistics(const fs::path& folder) {
  const fs::path path = folder / STATISTICS_FILE_NAME;
  const SmallFileText read = readSmallFile(path, STATISTICS_MAX_BYTES);
  std::string why;
  switch (read.mStatus) {
    // No file is the normal first run, so nothing is logged.
    case SmallFileText::Status::Missing: return {};
    // The file stays where it is, unlike a damaged or oversized one, which leaves the switch to be
    // set aside.
    case SmallFileText::Status::Unreadable:
      logLine("statistics: cannot read " + path.string() + ": " + read.mReason + ", starting afresh");
      return {};
    case SmallFileText::Status::NotRegular:
      // Not ours to move: a folder or a device in its place.
      logLine("statistics: " + path.string() + " is not a regular file, starting afresh");
      return {};
    case SmallFileText::Status::TooLarge: why = "is larger than " + std::to_string(STATISTICS_MAX_BYTES) + " bytes"; break;
    case SmallFileText::Status::Read:
      if (std::optional<Statistics> stats = statisticsFromJsonText(read.mText)) return *stats;
      why = "is damaged";
      break;
  }
  // Moved before returning, since the next save writes to this same path. An empty answer means
  // the move worked and picks the log's wording.
  const std::string notKept = keepAside(path);
  logLine("statistics: " + path.string() + " " + why + ", starting afresh" +
          (notKept.empty() ? "; kept as " + asidePathOf(path).string() : " (could not keep it aside: " + notKept + ")"));
  return {};
}

std::string saveStatistics(const fs::path& folder, const Statistics& stats) {
  // The error_code form does not throw when the folder cannot be made; the caller gets the result
  // of the write.
  std::error_code ec;
  fs::create_directories(folder, ec);
  return writeFileAtomically(folder / STATISTICS_FILE_NAME, statisticsToJsonText(stats));
}

}  // namespace ft
