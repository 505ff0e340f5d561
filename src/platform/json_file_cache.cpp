// Parsed JSON files, kept by path with the text they were parsed from.
#include "platform/json_file_cache.h"

#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace ft {

using nlohmann::json;

namespace {

struct Kept {
  std::string mText;
  std::shared_ptr<const json> mDoc;
};

}  // namespace

std::shared_ptr<const json> parsedJsonFile(const std::filesystem::path& path) {
  // Reading and comparing the text costs a small part of parsing it; a time stamp alone could
  // miss a rewrite within its resolution.
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // In blocks: a character at a time through the stream buffer cost more than the comparison.
  std::string text;
  char block[1 << 14];
  while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return nullptr;

  static std::mutex guard;
  static std::map<std::string, Kept> kept;
  constexpr std::size_t KEPT_FILES = 32;  // the game has a few layouts; tests make many more
  const std::string key = path.string();
  {
    std::lock_guard<std::mutex> lock(guard);
    auto it = kept.find(key);
    if (it != kept.end() && it->second.mText == text) return it->second.mDoc;
  }
  auto doc = std::make_shared<const json>(json::parse(text, nullptr, false));
  if (doc->is_discarded()) return nullptr;
  std::lock_guard<std::mutex> lock(guard);
  if (kept.size() >= KEPT_FILES) kept.clear();
  kept[key] = Kept{std::move(text), doc};
  return doc;
}

}  // namespace ft
