// The count subcommand's output, batch mode and error handling, through its command function.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/count_command.h"

namespace ft {
namespace {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun runCount(std::vector<std::string_view> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCountCommand(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(CountCommand, HandPrintsEachAwardThenTheTotal) {
  const CommandRun run = runCount({"3C", "4d", "5H", "6s", "kc"});
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_EQ(run.out, "2 15 for 6S 5H 4D\n2 15 for KC 5H\n4 run 3C 4D 5H 6S\ntotal 8\n");
  EXPECT_EQ(run.err, "");
}

TEST(CountCommand, CribFlushNeedsTheStarter) {
  EXPECT_EQ(runCount({"2H", "4H", "6H", "8H", "KC"}).out, "4 flush 2H 4H 6H 8H\ntotal 4\n");
  EXPECT_EQ(runCount({"--crib", "2H", "4H", "6H", "8H", "KC"}).out, "total 0\n");
  EXPECT_EQ(runCount({"2H", "4H", "--crib", "6H", "8H", "KH"}).out, "5 flush 2H 4H 6H 8H KH\ntotal 5\n");
}

TEST(CountCommand, TenAsTAndLowerCase) {
  EXPECT_EQ(runCount({"TD", "td", "5C", "5S", "5H"}).status, COUNT_BAD_INPUT);  // the same card twice
  EXPECT_EQ(runCount({"TD", "10c", "5C", "5S", "5H"}).out.substr(0, 17), "2 15 for 5C 10D\n2");
}

TEST(CountCommand, PlayScoresTheLastCardLaid) {
  const CommandRun run = runCount({"--play", "4C", "6D", "5H"});
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_EQ(run.out, "3 RUN 4C 6D 5H\n2 15 for 4C 6D 5H\ntotal 5\n");
  EXPECT_EQ(runCount({"--play", "9C", "9D"}).out, "2 pair 9D 9C\ntotal 2\n");
  EXPECT_EQ(runCount({"--play", "KC"}).out, "total 0\n");
  EXPECT_EQ(runCount({"--play", "10C", "10D", "AH", "5S", "5D"}).out,
            "2 pair 5D 5S\n2 thirty one 10C 10D AH 5S 5D\ntotal 4\n");
}

TEST(CountCommand, BadInputIsNamedWithStatusTwo) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  const Case cases[] = {
      {{"5S", "5D", "JH", "5C"}, "expected 5 cards (4 hand cards, then the starter), got 4"},
      {{"5S", "5D", "JH", "5C", "5H", "6H"}, "expected 5 cards (4 hand cards, then the starter), got 6"},
      {{"5S", "5D", "JH", "5C", "5s"}, "the same card twice: 5S"},
      {{"5S", "5D", "1H", "5C", "5H"}, "unknown card '1H'"},
      {{"5S", "5D", "JH", "5C", "5X"}, "unknown card '5X'"},
      {{"--play"}, "expected the cards of the pile, got none"},
      {{"--play", "KC", "KD", "KH", "5S"}, "the pile's count passes 31: it reaches 35"},
      {{"--play", "KC", "KC"}, "the same card twice: KC"},
      {{"--play", "--crib", "KC"}, "--play takes neither --crib nor --batch"},
      {{"--batch", "KC"}, "--batch reads its cards from standard input, not from arguments"},
      {{"--fast", "KC"}, "unknown option '--fast'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun run = runCount(c.args);
    EXPECT_EQ(run.status, COUNT_BAD_INPUT);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("fifteen-two count: ") + c.message);
  }
}

TEST(CountCommand, PileOfThirtyOneIsAccepted) {
  EXPECT_EQ(runCount({"--play", "KC", "KD", "KH", "AS"}).status, COUNT_OK);
}

TEST(CountCommand, BatchKeepsLineAlignmentAndScoresEveryGoodLine) {
  const CommandRun run = runCount({"--batch"},
                           "5S 5D JH 5C 5H\n"
                           "2H 4H 6H 8H KC\r\n"
                           "2H 4H 6H 8H\n"
                           "\t3c  3d 4c 4d 5h \n"
                           "AS AS 2C 3D 4H\n"
                           "\n"
                           "QC KD AH 9S ZZ\n"
                           "AC 2D 3H 4S 5C");
  EXPECT_EQ(run.status, COUNT_BAD_INPUT);
  EXPECT_EQ(run.out, "29\n4\nerror\n20\nerror\nerror\nerror\n7\n");
  EXPECT_EQ(run.err,
            "fifteen-two count: line 3: expected 5 cards (4 hand cards, then the starter), got 4\n"
            "fifteen-two count: line 5: the same card twice: AS\n"
            "fifteen-two count: line 6: expected 5 cards (4 hand cards, then the starter), got 0\n"
            "fifteen-two count: line 7: unknown card 'ZZ'\n");
}

TEST(CountCommand, BatchCribAndCleanRun) {
  const CommandRun run = runCount({"--batch", "--crib"}, "2H 4H 6H 8H KC\n2H 4H 6H 8H KH\n");
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_EQ(run.out, "0\n5\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(runCount({"--batch"}, "").out, "");
}

TEST(CountCommand, HelpGoesToStandardOutput) {
  const CommandRun run = runCount({"--help"});
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_NE(run.out.find("usage: fifteen-two count"), std::string::npos);
}

}  // namespace
}  // namespace ft
