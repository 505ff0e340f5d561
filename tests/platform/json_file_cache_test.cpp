// Parsed JSON files kept for reuse: a rewritten file is never read as its old text.
#include "platform/json_file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace ft {
namespace {

void write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(JsonFileCache, TheSameTextIsParsedOnceAndAnyRewriteIsReadAfresh) {
  test::TempDir dir;
  const auto path = dir.path() / "layout.json";
  write(path, R"({"a": 1})");
  const auto first = parsedJsonFile(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(parsedJsonFile(path), first) << "the same text: the kept document";

  // Same size, at once: a time stamp could not tell these apart.
  write(path, R"({"a": 2})");
  const auto second = parsedJsonFile(path);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ((*second)["a"], 2);
  EXPECT_EQ((*first)["a"], 1) << "a holder of the old document keeps it";

  struct Case {
    const char* mWhat;
    const char* mText;  // nullptr: the file is removed
  };
  const Case unreadable[] = {{"not JSON", "{\"a\": "}, {"empty", ""}, {"gone", nullptr}};
  for (const Case& c : unreadable) {
    SCOPED_TRACE(c.mWhat);
    if (c.mText) write(path, c.mText);
    else std::filesystem::remove(path);
    EXPECT_EQ(parsedJsonFile(path), nullptr);
  }
  write(path, R"({"a": 2})");
  const auto back = parsedJsonFile(path);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ((*back)["a"], 2);
}

// A file seen long after its last change is taken as unchanged while its stamp stays; any
// change that a rewrite leaves, even with the old size and time put back, reads it afresh.
TEST(JsonFileCache, ASettledFileIsReadAgainWhenItsStampChanges) {
  using json_file_cache_detail::parsedJsonFileAt;
  test::TempDir dir;
  const auto path = dir.path() / "settled.json";
  const auto later = std::chrono::system_clock::now() + std::chrono::hours(1);
  write(path, R"({"a": 1})");
  const auto first = parsedJsonFileAt(path, later);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(parsedJsonFileAt(path, later), first);

  struct Case {
    const char* mWhat;
    const char* mText;
    bool mReplace;  // written beside and renamed over, with the old time put back
    int mA;
  };
  const Case cases[] = {
      {"replaced with the same size and time", R"({"a": 2})", true, 2},
      {"rewritten in place with another size", R"({"a": 30})", false, 30},
      {"replaced again", R"({"a": 40})", true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    const auto before = std::filesystem::last_write_time(path);
    if (c.mReplace) {
      const auto beside = dir.path() / "beside.json";
      write(beside, c.mText);
      std::filesystem::last_write_time(beside, before);
      std::filesystem::rename(beside, path);
    } else {
      write(path, c.mText);
    }
    const auto doc = parsedJsonFileAt(path, later);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ((*doc)["a"], c.mA);
    EXPECT_EQ(parsedJsonFileAt(path, later), doc) << "settled again: the kept document";
  }
  std::filesystem::remove(path);
  EXPECT_EQ(parsedJsonFileAt(path, later), nullptr) << "a file gone is gone, settled or not";
}

}  // namespace
}  // namespace ft
