// The small files the game reads back (its settings, statistics and saved match): read with a
// limit, and a file that cannot be used kept aside for a bug report rather than overwritten.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ft {

inline constexpr const char* ASIDE_SUFFIX = ".bad";

struct SmallFileText {
  enum class Status { Read, Missing, NotRegular, Unreadable, TooLarge };
  Status mStatus = Status::Missing;
  std::string mText;    // when Read
  std::string mReason;  // when Unreadable: the system's words
};

// A folder, a pipe or a device in the file's place is not read (it would fail, block or never
// end); a file past `limit` bytes is not taken in whole.
SmallFileText readSmallFile(const std::filesystem::path& path, std::size_t limit);

// Renames the file to "<name>" + ASIDE_SUFFIX, replacing an older one. Empty when done, else why not.
std::string keepAside(const std::filesystem::path& path);
std::filesystem::path asidePathOf(const std::filesystem::path& path);

}  // namespace ft
