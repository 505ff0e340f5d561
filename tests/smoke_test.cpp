// The test binary links and runs.
#include <gtest/gtest.h>

TEST(Build, TestsRun) { SUCCEED(); }
