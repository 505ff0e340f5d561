// Settings under faults: files that are missing, huge or not files at all, folders that
// cannot be written, and a writer killed in the middle of a write.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;

bool isRoot() { return ::geteuid() == 0; }

// A settings file that is not a small readable file: the game starts with defaults and
// the log says why; a later write either heals it or fails without harm.
TEST(SettingsFaults, AnUnusableFileReadsAsDefaultsAndSaysWhy) {
  struct Case {
    const char* mWhat;
    void (*mMake)(const fs::path& file);
    const char* mLogged;
    bool mWriteHeals;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "yet, using defaults", true},
      {"huge", [](const fs::path& f) {
         // Well-formed and with a value, but far beyond any file the game writes.
         std::ofstream out(f, std::ios::binary);
         out << "{\"sound\": 0, \"pad\": \"" << std::string(8 << 20, 'x') << "\"}";
       }, "larger than", true},
      {"endless (a link to /dev/zero)", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "not a regular file", true},
      {"a folder in its place", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file", false},
      {"a pipe in its place", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, "not a regular file", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    TempDir dir;
    const fs::path file = dir.path() / Settings::FILE_NAME;
    c.mMake(file);
    LogCapture log;
    Settings s(dir.path());
    EXPECT_EQ(s.getInt("sound", 1), 1);
    EXPECT_TRUE(log.has(c.mLogged)) << log.text();
    s.setInt("sound", 0);
    EXPECT_EQ(s.flush(), c.mWriteHeals);
    EXPECT_EQ(s.getInt("sound", 1), 0) << "the choice holds for this run either way";
    if (c.mWriteHeals) {
      EXPECT_EQ(Settings(dir.path()).getInt("sound", 1), 0);
    } else {
      EXPECT_TRUE(log.has("cannot write")) << log.text();
    }
  }
}

TEST(SettingsFaults, AFileWithoutReadPermissionReadsAsDefaults) {
  if (isRoot()) GTEST_SKIP() << "root reads a file whatever its mode; the folder-in-its-place case covers root";
  TempDir dir;
  const fs::path file = dir.path() / Settings::FILE_NAME;
  std::ofstream(file) << "{\"sound\": 0}";
  fs::permissions(file, fs::perms::none);
  LogCapture log;
  Settings s(dir.path());
  EXPECT_EQ(s.getInt("sound", 1), 1);
  EXPECT_TRUE(log.has("cannot read")) << log.text();
}

// A folder that cannot be written: the game runs on with what it read, and every
// toggle after that is kept in memory, logged, and harmless.
TEST(SettingsFaults, AnUnwritableFolderKeepsTogglesInMemory) {
  struct Case {
    const char* mWhat;
    bool mNeedsNonRoot;
    fs::path (*mMake)(const fs::path& tmp);
  };
  const Case cases[] = {
      {"a file where the folder should be", false,
       [](const fs::path& tmp) {
         std::ofstream(tmp / "not-a-folder") << "x";
         return tmp / "not-a-folder";
       }},
      {"below a file", false,
       [](const fs::path& tmp) {
         std::ofstream(tmp / "file") << "x";
         return tmp / "file" / "config";
       }},
      {"a read-only system folder", false, [](const fs::path&) { return fs::path("/proc/self"); }},
      {"a folder without write permission", true,
       [](const fs::path& tmp) {
         fs::create_directory(tmp / "locked");
         std::ofstream(tmp / "locked" / Settings::FILE_NAME) << "{\"sound\": 1}";
         fs::permissions(tmp / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return tmp / "locked";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    if (c.mNeedsNonRoot && isRoot()) {
      std::printf("skipped \"%s\": root writes whatever the mode\n", c.mWhat);
      continue;
    }
    TempDir dir;
    const fs::path folder = c.mMake(dir.path());
    LogCapture log;
    Settings s(folder);
    EXPECT_EQ(s.getInt("sound", 1), 1);
    EXPECT_TRUE(log.has("using defaults") || c.mNeedsNonRoot) << log.text();
    for (int toggle : {0, 1, 0}) {
      s.setInt("sound", toggle);
      EXPECT_FALSE(s.flush());
      EXPECT_EQ(s.getInt("sound", 1), toggle);
    }
    EXPECT_TRUE(log.has("cannot write")) << log.text();
    EXPECT_FALSE(fs::exists(folder / (std::string(Settings::FILE_NAME) + ".tmp")));
    std::error_code ec;
    fs::permissions(dir.path() / "locked", fs::perms::owner_all, ec);  // so the folder can be removed
  }
}

// A child process saves in a loop and is killed at random moments: whatever it was
// doing, the file then holds one whole save, never a mix or a fragment.
TEST(SettingsFaults, AWriterKilledMidWriteLeavesTheOldOrTheNewFile) {
  constexpr int CHECK = 1000000;
  constexpr int PAD_KEYS = 300;  // a few kilobytes, so a kill can land inside a write
  TempDir dir;
  {
    Settings first(dir.path());
    first.setInt("round", 0);
    first.setInt("check", CHECK);
    ASSERT_TRUE(first.flush());
  }
  std::mt19937 rng(20240611);
  int lastRound = 0;
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings s(dir.path());
      for (int round = s.getInt("round", 0) + 1;; ++round) {
        s.setInt("round", round);
        for (int k = 0; k < PAD_KEYS; ++k) s.setInt("pad" + std::to_string(k), round + k);
        s.setInt("check", CHECK - round);
        s.flush();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 15000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    Settings after(dir.path());
    EXPECT_FALSE(log.has("using defaults")) << "kill " << kill << ": " << log.text();
    const int round = after.getInt("round", -1);
    EXPECT_GE(round, lastRound) << "kill " << kill << ": an older save came back";
    EXPECT_EQ(after.getInt("check", 0), CHECK - round) << "kill " << kill;
    if (round > 0) {
      EXPECT_EQ(after.getInt("pad" + std::to_string(PAD_KEYS - 1), 0), round + PAD_KEYS - 1);
    }
    lastRound = round;
  }
  EXPECT_GT(lastRound, 0) << "the writer never finished a save: the test proved nothing";
}

}  // namespace
}  // namespace ft
