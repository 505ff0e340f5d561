#include "platform/asset_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// The program folder is process-wide: each test puts back one that holds no assets.
class AssetSearch : public ::testing::Test {
 protected:
  void TearDown() override {
    setProgramDir(fs::path("/nonexistent-program-dir"));
    unsetenv("FIFTEEN_TWO_ASSETS_DIR");
  }
};

TEST_F(AssetSearch, OrderIsOverrideThenProgramThenSourceThenInstall) {
  setenv("FIFTEEN_TWO_ASSETS_DIR", "/tmp/elsewhere", 1);
  setProgramDir("/opt/game/bin");
  const auto c = assetCandidates();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0], fs::path("/tmp/elsewhere"));
  EXPECT_EQ(c[1], fs::path("/opt/game/bin/assets"));
  EXPECT_EQ(c[2], fs::path("/opt/game/bin/../share/fifteen-two/assets"));
  EXPECT_EQ(c[3], fs::path(FT_SOURCE_ASSETS_DIR));
  EXPECT_EQ(c[4], fs::path(FT_INSTALL_ASSETS_DIR));
}

// A program that carries its assets beside it (an install, the browser's file system) reads
// its layouts from there too, not from a source tree that happens to exist.
TEST_F(AssetSearch, AssetsBesideTheProgramWinForArtAndLayoutsAlike) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "assets" / "art");
  fs::create_directories(dir.path() / "assets" / "layouts");
  setProgramDir(dir.path());
  const auto found = findAssetsDir();
  EXPECT_EQ(found, fs::weakly_canonical(dir.path() / "assets"));
  EXPECT_EQ(layoutsDir(), found / "layouts");
}

TEST_F(AssetSearch, FoldersWithoutArtAreSkipped) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "assets" / "layouts");  // no art: not an assets folder
  setenv("FIFTEEN_TWO_ASSETS_DIR", (dir.path() / "missing").c_str(), 1);
  setProgramDir(dir.path());
  EXPECT_EQ(findAssetsDir(), fs::weakly_canonical(FT_SOURCE_ASSETS_DIR));
}

}  // namespace
}  // namespace ft
