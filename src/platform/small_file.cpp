// Reading the game's small files with a limit, and keeping a bad one aside.
#include "platform/small_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ft {

namespace fs = std::filesystem;

SmallFileText readSmallFile(const fs::path& path, std::size_t limit) {
  SmallFileText read;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return read;
  if (ec) {
    read.mStatus = SmallFileText::Status::Unreadable;
    read.mReason = ec.message();
    return read;
  }
  if (st.type() != fs::file_type::regular) {
    read.mStatus = SmallFileText::Status::NotRegular;
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.mStatus = SmallFileText::Status::Unreadable;
    read.mReason = std::strerror(errno);
    return read;
  }
  // One byte past the limit, so a file that grew after the check is caught too.
  std::string text(limit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > limit) {
    read.mStatus = SmallFileText::Status::TooLarge;
    return read;
  }
  read.mStatus = SmallFileText::Status::Read;
  read.mText = std::move(text);
  return read;
}

fs::path asidePathOf(const fs::path& path) {
  fs::path aside = path;
  aside += ASIDE_SUFFIX;
  return aside;
}

std::string keepAside(const fs::path& path) {
  std::error_code ec;
  fs::rename(path, asidePathOf(path), ec);
  return ec ? ec.message() : std::string{};
}

}  // namespace ft
