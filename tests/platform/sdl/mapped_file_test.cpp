// A file's bytes through a mapping: present, missing, empty, a folder, and after a move.
#include "platform/sdl/mapped_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "support/temp_dir.h"

namespace ft {
namespace {

TEST(MappedFile, GivesTheBytesOrNothing) {
  test::TempDir dir;
  const std::string bytes("font\0data\nwith every byte", 25);
  std::ofstream(dir.path() / "font.ttf", std::ios::binary) << bytes;
  std::ofstream(dir.path() / "empty.ttf", std::ios::binary);
  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"font.ttf", bytes},
      {"missing.ttf", ""},
      {"empty.ttf", ""},
      {"", ""},  // the folder itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MappedFile file(dir.path() / c.name);
    EXPECT_EQ(std::string(file.data(), file.size()), c.expected);
    EXPECT_EQ(file.empty(), c.expected.empty());
  }
}

TEST(MappedFile, AMovedFileKeepsItsBytesAndTheOldOneIsEmpty) {
  test::TempDir dir;
  std::ofstream(dir.path() / "a", std::ios::binary) << "abc";
  std::ofstream(dir.path() / "b", std::ios::binary) << "defg";
  MappedFile a(dir.path() / "a");
  MappedFile b(dir.path() / "b");
  b = std::move(a);
  EXPECT_EQ(std::string(b.data(), b.size()), "abc");
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved file is empty by design
  MappedFile c(std::move(b));
  EXPECT_EQ(std::string(c.data(), c.size()), "abc");
  EXPECT_TRUE(b.empty());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace ft
