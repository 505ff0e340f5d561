// Parsed JSON files kept for reuse: a rewritten file is never read as its old text.
#include "platform/json_file_cache.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ft
