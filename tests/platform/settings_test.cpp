// Stored settings: round trip, atomic writes, and damaged files that read as defaults.
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

using test::TempDir;

// Binary mode keeps the bytes exactly as given, and the temporary stream closes at the end of the
// statement, so a Settings built next sees the whole text.
void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Captures the debug log while alive.
struct LogCapture {
  // Opened by the member initializer, which runs before the constructor body hands the stream to
  // the log.
  std::FILE* mFile = std::tmpfile();
  LogCapture() {
    setVerbose(true);
    setLogStream(mFile);
  }
  // The log is detached before the file is closed; in the other order it would still hold a closed
  // stream.
  ~LogCapture() {
    setVerbose(false);
    setLogStream(nullptr);
    std::fclose(mFile);
  }
  // Returns everything logged since construction. Reading to the end leaves the position there, so
  // later log lines append and a second call returns the old text plus the new.
  std::string text() {
    std::fflush(mFile);
    std::rewind(mFile);
    std::string out;
    // An int, not a char, so that a 0xff byte stays distinct from EOF.
    for (int c; (c = std::fgetc(mFile)) != EOF;) out += static_cast<char>(c);
    return out;
  }
};

TEST(Settings, AValueRoundTripsThroughTheFile) {
  TempDir dir;
  {
    Settings s(dir.path() / "nested");  // the folder is made on the first flush
    EXPECT_EQ(s.getInt("sound", 1), 1);
    s.setInt("sound", 0);
    EXPECT_EQ(s.getInt("sound", 1), 0);
    EXPECT_TRUE(s.flush());
  }
  // A second object has to get the value from disk, as the first one is gone by now.
  Settings again(dir.path() / "nested");
  EXPECT_EQ(again.getInt("sound", 1), 0);
  EXPECT_EQ(again.getInt("missing", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(again.filePath().string() + ".tmp")) << "no temporary file left";
}

// A damaged file is kept aside as it was, for a bug report; the next write starts afresh beside it.
TEST(Settings, ADamagedFileReadsAsDefaultsAndIsKeptAside) {
  struct Case {
    const char* mWhat;
    std::string mText;
  };
  const Case cases[] = {
      {"truncated", "{\n  \"sound\": "},
      {"garbled", "\x7f\x45\x4c\x46\x02\x01\x01"},
      {"not an object", "[0]"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.path() / Settings::FILE_NAME, c.mText);
    // Must exist before the Settings below, so that messages logged while it loads are captured
    // too.
    LogCapture log;
    Settings s(dir.path());
    EXPECT_EQ(s.getInt("sound", 1), 1) << c.mWhat;
    EXPECT_NE(log.text().find("using defaults"), std::string::npos) << c.mWhat;
    const std::filesystem::path aside = dir.path() / (std::string(Settings::FILE_NAME) + ".bad");
    EXPECT_NE(log.text().find("kept as " + aside.string()), std::string::npos) << c.mWhat;
    std::ifstream kept(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.mText) << c.mWhat;
    // And it heals on the next write.
    s.setInt("sound", 0);
    EXPECT_TRUE(s.flush()) << c.mWhat;
    EXPECT_EQ(Settings(dir.path()).getInt("sound", 1), 0) << c.mWhat;
    EXPECT_TRUE(std::filesystem::exists(aside)) << c.mWhat;
  }
}

TEST(Settings, AWrongTypedValueIsIgnoredAndTheRestKept) {
  TempDir dir;
  // 99999999999 is beyond a 32-bit int (at most 2147483647), so "big" falls back to 5 just as the
  // text in "sound" falls back to 1, while "volume" still reads 3.
  writeFile(dir.path() / Settings::FILE_NAME, R"({"sound": "off", "volume": 3, "big": 99999999999})");
  Settings s(dir.path());
  EXPECT_EQ(s.getInt("sound", 1), 1);
  EXPECT_EQ(s.getInt("volume", 0), 3);
  EXPECT_EQ(s.getInt("big", 5), 5);
}

TEST(Settings, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  Settings s(dir.path());
  s.setInt("sound", 0);
  ASSERT_TRUE(s.flush());
  // A folder where the temporary file would go makes the write fail before any rename.
  std::filesystem::create_directory(dir.path() / "settings.json.tmp");
  s.setInt("sound", 1);
  EXPECT_FALSE(s.flush());
  // Both the default and the failed write are 1, so a 0 here can only come from the file saved
  // first.
  EXPECT_EQ(Settings(dir.path()).getInt("sound", 1), 0);
}

TEST(Settings, TheFolderComesFromTheOptionThenTheEnvironmentThenThePlatform) {
  ::unsetenv(CONFIG_DIR_ENV);
  EXPECT_EQ(chooseConfigDir(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(chooseConfigDir(std::nullopt, std::filesystem::path("/pref")), std::filesystem::path("/pref"));
  ::setenv(CONFIG_DIR_ENV, "/env", 1);
  EXPECT_EQ(chooseConfigDir(std::nullopt, std::filesystem::path("/pref")), std::filesystem::path("/env"));
  // All three sources are present here, and the option wins over both the variable and the
  // platform's folder.
  EXPECT_EQ(chooseConfigDir(std::string("/opt"), std::filesystem::path("/pref")), std::filesystem::path("/opt"));
  ::unsetenv(CONFIG_DIR_ENV);
}

TEST(Settings, WithoutAFolderValuesLiveInMemory) {
  Settings s;
  s.setInt("sound", 0);
  // With no folder flush() still returns true, so true alone does not prove that a file was
  // written.
  EXPECT_TRUE(s.flush());
  EXPECT_EQ(s.getInt("sound", 1), 0);
}

}  // namespace
}  // namespace ft
