// The saved match's file: written as the settings are, read with a limit, refused aside.
#include "table/match_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "match/match_json.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace ft {

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

MatchSaving& matchSaving() {
  static MatchSaving saving;
  return saving;
}

std::optional<MatchStore> matchStoreOf(const Settings& settings) {
  if (!matchSaving().mEnabled || !settings.folder()) return std::nullopt;
  return MatchStore(*settings.folder(), &settings);
}

void MatchStore::written() const {
  if (mWritten) mWritten->notifyFileWritten();
}

bool MatchStore::save(const MatchState& state) const {
  const std::string data = matchToJson(state);
  const fs::path path = filePath();
  fs::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    logLine("match: cannot write " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  std::error_code ec;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    logLine("match: cannot write " + path.string() + ": " + std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  const int dir = ::open(mFolder.c_str(), O_RDONLY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  written();
  return true;
}

void MatchStore::remove() const {
  std::error_code ec;
  if (fs::remove(filePath(), ec)) written();
}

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
  fs::remove(aside, ec);
  fs::rename(path, aside, ec);
  logLine("match: refused the saved match " + path.string() + " (" + why + "), kept as " + aside.string());
  written();
  return std::nullopt;
}

}  // namespace ft
