// The saved match's file: written as the settings are, read with a limit, refused aside.
#include "table/match_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "match/match_json.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace ft {

namespace fs = std::filesystem;

// One object for the whole program, made at the first call. matchStoreOf reads it each time, so a
// change takes effect from the next save or drop.
MatchSaving& matchSaving() {
  static MatchSaving saving;
  return saving;
}

// With saving off or no settings folder there is no store, and callers then skip their work
// without an error.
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
  // An empty string means the write succeeded; otherwise it is the reason, and no notice of a
  // written file is sent.
  if (const std::string why = writeFileAtomically(filePath(), matchToJson(state)); !why.empty()) {
    logLine("match: " + why);
    return false;
  }
  written();
  return true;
}

void MatchStore::remove() const {
  std::error_code ec;
  // remove gives false when there was no file, so the notice goes out only if one was really
  // deleted.
  if (fs::remove(filePath(), ec)) written();
}

// A missing file gives nullopt quietly, a finished match is deleted, and anything unreadable is
// moved aside with its reason logged.
std::optional<MatchState> MatchStore::load() const {
  const fs::path path = filePath();
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return std::nullopt;
  std::string why;
  std::optional<MatchState> state;
  if (st.type() != fs::file_type::regular) {
    why = "not a regular file";
  } else if (std::ifstream in{path, std::ios::binary}; !in) {
    why = std::string("cannot be read: ") + std::strerror(errno);
  } else {
    // One byte past the limit, so that a larger file is told apart.
    std::string text(MATCH_TEXT_LIMIT + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early; gcount gives the bytes that came, and
    // the zeros after them are cut off.
    text.resize(static_cast<std::size_t>(in.gcount()));
    MatchReading reading = matchFromJson(text);
    state = std::move(reading.mState);
    why = std::move(reading.mError);
  }
  if (state && state->isOver()) {
    // A finished match has nothing to resume.
    remove();
    return std::nullopt;
  }
  if (state) return state;
  fs::path aside = path;
  aside += REFUSED_SUFFIX;
  // An earlier refused file makes way for this one. Renaming also clears the path, so the next
  // load does not meet the same bad file again.
  fs::remove(aside, ec);
  fs::rename(path, aside, ec);
  logLine("match: refused the saved match " + path.string() + " (" + why + "), kept as " + aside.string());
  written();
  return std::nullopt;
}

}  // namespace ft
