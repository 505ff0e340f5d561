// Writing through a temporary file and a rename.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ft {

namespace fs = std::filesystem;

namespace {

// Replaces a file by filling path plus .tmp, syncing and closing it, then renaming it over the
// target. A failure before the rename removes the temporary file and leaves the target as it was.
bool writeAll(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data; the loop goes on from there.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string writeFileAtomically(const fs::path& path, const std::string& data) {
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return "cannot write " + temp.string() + ": " + std::strerror(errno);
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  // The close stands first so that it runs even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    // Worded before the removal, which could change errno.
    const std::string why = "cannot write " + path.string() + ": " + std::strerror(errno);
    std::error_code ec;
    fs::remove(temp, ec);
    return why;
  }
  // The rename itself is only durable once the folder is synced.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace ft
