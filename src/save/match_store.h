// The saved match on disk: "match.json" in the settings folder, written atomically after every
// move so that a game killed at any moment resumes where it was; a file that cannot be read as
// a match is refused once, with one log line, and kept aside as "match.json.bad".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "match/match_state.h"
#include "platform/small_file.h"

namespace ft {

class Settings;

class MatchStore {
 public:
  static constexpr const char* FILE_NAME = "match.json";
  static constexpr const char* REFUSED_SUFFIX = ASIDE_SUFFIX;

  // `written`: told after every write, removal or refusal (a browser then stores its files).
  explicit MatchStore(std::filesystem::path folder, const Settings* written = nullptr)
      : mFolder(std::move(folder)), mWritten(written) {}

  // Temporary file, flush, rename; false (and a log line) when it could not be written.
  bool save(const MatchState& state) const;
  // A finished or abandoned match.
  void remove() const;
  // The saved match, or none: no file, or a refused one (then moved aside).
  std::optional<MatchState> load() const;
  std::filesystem::path filePath() const { return mFolder / FILE_NAME; }

 private:
  void written() const;
  std::filesystem::path mFolder;
  const Settings* mWritten;
};

// How this process keeps its match: the window game saves, a headless run only when asked
// (sim --resumable). The folder is the settings'; without one nothing is saved.
struct MatchSaving {
  bool mEnabled = true;
  // The match the next table opens at instead of a new one (Continue, sim --resume).
  std::optional<MatchState> mToResume;
};
MatchSaving& matchSaving();

// Sets whether this process saves for as long as it lives, and puts back what was (for tests).
class MatchSavingScope {
 public:
  explicit MatchSavingScope(bool enabled) : mWas(matchSaving().mEnabled) { matchSaving().mEnabled = enabled; }
  ~MatchSavingScope() {
    matchSaving().mEnabled = mWas;
    matchSaving().mToResume.reset();
  }
  MatchSavingScope(const MatchSavingScope&) = delete;
  MatchSavingScope& operator=(const MatchSavingScope&) = delete;

 private:
  bool mWas;
};

// The store of the settings' folder, when they have one and saving is on.
std::optional<MatchStore> matchStoreOf(const Settings& settings);
// Removes the saved match of the settings' folder, when saving is on.
void dropSavedMatch(const Settings& settings);

// Saves the match of the live table, if there is one: the app calls it when the window is
// minimised, loses focus or closes.
void saveLiveMatch();

}  // namespace ft
