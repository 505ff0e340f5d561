// The saved match's file: written as the settings are, read with a limit, refused aside.
#include "save/match_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "match/match_json.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/small_file.h"

namespace ft {

namespace fs = std::filesystem;

// Keeps one unfinished match on disk and hands it back at the next start. Callers get a store
// through matchStoreOf, which gives none when saving is off or the settings have no folder. Each
// change to the file ends in written(), which passes the news to the settings; the store holds
// them by plain pointer, so they must outlive it.
MatchSaving& matchSaving() {
  static MatchSaving saving;
  return saving;
}

std::optional<MatchStore> matchStoreOf(const Settings& settings) {
  if (!matchSaving().mEnabled || !settings.folder()) return std::nullopt;
  return MatchStore(*settings.folder(), &settings);
}

void dropSavedMatch(const Settings& settings) {
  if (std::optional<MatchStore> store = matchStoreOf(settings)) store->remove();
}

void MatchStore::written() const {
  if (mWritten) mWritten->notifyFileWritten();
}

bool MatchStore::save(const MatchState& state) const {
  // An empty string means success; otherwise it is the reason, which goes to the log.
  if (const std::string why = writeFileAtomically(filePath(), matchToJson(state)); !why.empty()) {
    logLine("match: " + why);
    return false;
  }
  written();
  return true;
}

void MatchStore::remove() const {
  std::error_code ec;
  // True only when a file was really deleted, so removing a missing match notifies nobody; errors
  // land in ec instead of being thrown.
  if (fs::remove(filePath(), ec)) written();
}

std::optional<MatchState> MatchStore::load() const {
  const fs::path path = filePath();
  const SmallFileText read = readSmallFile(path, MATCH_TEXT_LIMIT);
  std::string why;
  std::optional<MatchState> state;
  switch (read.mStatus) {
    // No file is the ordinary case, so it leaves without a log line.
    case SmallFileText::Status::Missing: return std::nullopt;
    case SmallFileText::Status::NotRegular: why = "not a regular file"; break;
    case SmallFileText::Status::Unreadable: why = "cannot be read: " + read.mReason; break;
    case SmallFileText::Status::TooLarge: why = "larger than " + std::to_string(MATCH_TEXT_LIMIT) + " bytes"; break;
    case SmallFileText::Status::Read: {
      MatchReading reading = matchFromJson(read.mText);
      state = std::move(reading.mState);
      why = std::move(reading.mError);
      break;
    }
  }
  if (state && state->isOver()) {
    // A finished match has nothing to resume.
    remove();
    return std::nullopt;
  }
  if (state) return state;
  // Once moved, the file is Missing to the next load, so it is refused only once; if the move
  // fails, notKept carries the reason into the log.
  const std::string notKept = keepAside(path);
  logLine("match: refused the saved match " + path.string() + " (" + why + ")" +
          (notKept.empty() ? ", kept as " + asidePathOf(path).string() : ", not kept aside: " + notKept));
  written();
  return std::nullopt;
}

}  // namespace ft
