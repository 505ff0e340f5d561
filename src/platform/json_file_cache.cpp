// Parsed JSON files, kept by path with the text they were parsed from and the file's stamp.
#include "platform/json_file_cache.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace ft {

using nlohmann::json;

namespace {

// What stat tells of a file; the status change time cannot be set back by anyone writing it.
struct Stamp {
  std::uint64_t mDevice = 0, mInode = 0;
  std::int64_t mSize = 0, mModified = 0, mChanged = 0;  // times in nanoseconds
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

std::int64_t nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

std::optional<Stamp> stampOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Stamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
               static_cast<std::int64_t>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

// File times come from a coarse clock, so a second write soon after the first may leave the
// stamp as it was; a stamp is trusted only once the file was seen this long after its last change.
constexpr std::chrono::nanoseconds SETTLED_AFTER = std::chrono::seconds(2);

struct Kept {
  std::string mText;
  std::shared_ptr<const json> mDoc;
  std::optional<Stamp> mStamp;  // set when the text was read this long after the file's last change
};

std::mutex& guard() {
  static std::mutex g;
  return g;
}

std::map<std::string, Kept, std::less<>>& keptFiles() {
  static std::map<std::string, Kept, std::less<>> k;
  return k;
}

constexpr std::size_t KEPT_FILES = 32;  // the game has a few layouts; tests make many more

}  // namespace

std::shared_ptr<const json> json_file_cache_detail::parsedJsonFileAt(const std::filesystem::path& path,
                                                                     std::chrono::system_clock::time_point now) {
  // Stamped before reading: a change while the text is read leaves a newer stamp behind.
  const std::optional<Stamp> stamp = stampOf(path);
  const std::string& key = path.native();
  if (stamp) {
    std::lock_guard<std::mutex> lock(guard());
    auto it = keptFiles().find(key);
    if (it != keptFiles().end() && it->second.mStamp && *it->second.mStamp == *stamp) return it->second.mDoc;
  }

  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // In blocks: a character at a time through the stream buffer cost more than the comparison.
  std::string text;
  char block[1 << 14];
  while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return nullptr;

  const std::int64_t nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  std::optional<Stamp> settled;
  if (stamp && stamp->mChanged < nowNs - SETTLED_AFTER.count() && stamp->mModified < nowNs - SETTLED_AFTER.count())
    settled = stamp;
  {
    std::lock_guard<std::mutex> lock(guard());
    auto it = keptFiles().find(key);
    if (it != keptFiles().end() && it->second.mText == text) {
      it->second.mStamp = settled;
      return it->second.mDoc;
    }
  }
  auto doc = std::make_shared<const json>(json::parse(text, nullptr, false));
  if (doc->is_discarded()) return nullptr;
  std::lock_guard<std::mutex> lock(guard());
  auto& kept = keptFiles();
  if (kept.size() >= KEPT_FILES) kept.clear();
  kept[key] = Kept{std::move(text), doc, settled};
  return doc;
}

std::shared_ptr<const json> parsedJsonFile(const std::filesystem::path& path) {
  return json_file_cache_detail::parsedJsonFileAt(path, std::chrono::system_clock::now());
}

}  // namespace ft
