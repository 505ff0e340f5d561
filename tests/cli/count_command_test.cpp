// The count subcommand's output, batch mode and error handling, through its command function.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/count_command.h"

namespace ft {
namespace {

// Runs the count command in memory and checks its exit status and the exact text on both output
// streams. Each test but one goes through runCount, which wraps an input string and two string
// streams around runCountCommand. With cards as arguments, bad input leaves standard output empty
// and is named on the error stream. In batch mode each input line gives one output line, a score
// or "error", so results can be matched to their input by position, while the error stream gives
// line numbers.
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
  // The first four cards are the hand and KC is the starter. 6+5+4 and K+5 each make fifteen for
  // 2, and the run of four adds 4, which makes 8.
  const CommandRun run = runCount({"3C", "4d", "5H", "6s", "kc"});
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_EQ(run.out, "2 15 for 6S 5H 4D\n2 15 for KC 5H\n4 run 3C 4D 5H 6S\ntotal 8\n");
  EXPECT_EQ(run.err, "");
}

TEST(CountCommand, CribFlushNeedsTheStarter) {
  // These cards count 2, 4, 6, 8 and 10, all even, so no fifteen can hide the flush rule. Four
  // hearts with a club starter score 4 in the hand and 0 in the crib. With KH as the starter the
  // crib scores 5, and there the option stands between the cards.
  EXPECT_EQ(runCount({"2H", "4H", "6H", "8H", "KC"}).out, "4 flush 2H 4H 6H 8H\ntotal 4\n");
  EXPECT_EQ(runCount({"--crib", "2H", "4H", "6H", "8H", "KC"}).out, "total 0\n");
  EXPECT_EQ(runCount({"2H", "4H", "--crib", "6H", "8H", "KH"}).out, "5 flush 2H 4H 6H 8H KH\ntotal 5\n");
}

TEST(CountCommand, TenAsTAndLowerCase) {
  EXPECT_EQ(runCount({"TD", "td", "5C", "5S", "5H"}).status, COUNT_BAD_INPUT);  // the same card twice
  // T is only a way of typing a ten: the output writes it as 10. The 17 characters compared are
  // the whole first award, its line break and the "2" of the next.
  EXPECT_EQ(runCount({"TD", "10c", "5C", "5S", "5H"}).out.substr(0, 17), "2 15 for 5C 10D\n2");
}

TEST(CountCommand, PlayScoresTheLastCardLaid) {
  const CommandRun run = runCount({"--play", "4C", "6D", "5H"});
  EXPECT_EQ(run.status, COUNT_OK);
  // The run counts although its cards were laid out of order, as 4, 6, 5. They also add up to 15,
  // so the total is 3 + 2.
  EXPECT_EQ(run.out, "3 RUN 4C 6D 5H\n2 15 for 4C 6D 5H\ntotal 5\n");
  EXPECT_EQ(runCount({"--play", "9C", "9D"}).out, "2 pair 9D 9C\ntotal 2\n");
  EXPECT_EQ(runCount({"--play", "KC"}).out, "total 0\n");
  // 10 + 10 + 1 + 5 + 5 is exactly 31, so the last five earns both the pair and the thirty-one.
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
      {{"--fast", "KC"}, "unknown option '--fast' (try --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun run = runCount(c.args);
    EXPECT_EQ(run.status, COUNT_BAD_INPUT);
    EXPECT_EQ(run.out, "");
    // Only the first line is compared, so further text after it does not matter here.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("fifteen-two count: ") + c.message);
  }
}

TEST(CountCommand, PileOfThirtyOneIsAccepted) {
  // The limit includes 31: three kings and an ace count 10 + 10 + 10 + 1.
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
  // Empty input has no lines at all, so nothing is printed, unlike an empty line, which gives
  // "error".
  EXPECT_EQ(runCount({"--batch"}, "").out, "");
}

TEST(CountCommand, SuitSignsAsPastedFromAPage) {
  EXPECT_EQ(runCount({"5\u2665", "J\u2663", "5\u2660", "5\u2666", "5C"}).out.substr(0, 9), "2 15 for ");
  // U+FE0F is the variation selector that asks for the emoji form of the sign before it. It is
  // invisible and often copied along, so it must not make the card unknown.
  EXPECT_EQ(runCount({"--batch"}, "5\u2660 5\u2666 J\u2665 5\u2663 5\u2665\uFE0F\n").out, "29\n");
  // The same card by letter and by sign.
  EXPECT_EQ(runCount({"5H", "5\u2665", "5S", "5D", "JC"}).err, "fifteen-two count: the same card twice: 5H\n");
}

// What the user typed or fed in is shown, never obeyed: escaped, and cut to a readable length.
TEST(CountCommand, BadWordsAreQuotedSafely) {
  struct Case {
    std::string input;
    const char* message;
  };
  // Control bytes and bytes that are not valid UTF-8 are written as \x escapes, while a valid suit
  // sign inside a bad word stays readable. The long word is cut to 20 characters, with dots after
  // the closing quote.
  const Case cases[] = {
      {"5S 5D \x1b[2J 5C 5H", "unknown card '\\x1b[2J'"},
      {std::string("5S 5D J\0H 5C 5H", 16), "unknown card 'J\\x00H'"},
      {"5S 5D " + std::string(1000, 'x') + " 5C 5H", "unknown card 'xxxxxxxxxxxxxxxxxxxx'..."},
      {"5S 5D 5\u2665x 5C 5H", "unknown card '5\u2665x'"},
      {"\xff\xfe 5D JH 5C 5H", "unknown card '\\xff\\xfe'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun run = runCount({"--batch"}, c.input + "\n");
    EXPECT_EQ(run.status, COUNT_BAD_INPUT);
    EXPECT_EQ(run.out, "error\n");
    EXPECT_EQ(run.err, std::string("fifteen-two count: line 1: ") + c.message + "\n");
  }
  EXPECT_EQ(runCount({"5S", "5D", "JH", "5C", "\x1b]0;x\x07"}).err, "fifteen-two count: unknown card '\\x1b]0;x\\x07'\n");
}

// A file without line breaks is one huge line: it is skipped, not held, and the lines after it keep their place.
TEST(CountCommand, BatchLinesPastTheLimitAreErrorsAndKeepAlignment) {
  const std::string padded = "5S 5D JH 5C 5H" + std::string(4096 - 14, ' ');  // the longest line read
  const CommandRun run = runCount({"--batch"}, padded + "\n" + padded + " \n" + std::string(100000, '\x01') +
                                                  "\n5S 5D JH 5C 5H\n" + padded + "  ");
  EXPECT_EQ(run.status, COUNT_BAD_INPUT);
  EXPECT_EQ(run.out, "29\nerror\nerror\n29\nerror\n");
  EXPECT_EQ(run.err,
            "fifteen-two count: line 2: the line is too long for five cards (4097 bytes): '5S 5D JH 5C 5H      '...\n"
            "fifteen-two count: line 3: the line is too long for five cards (100000 bytes): "
            "'\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01'...\n"
            "fifteen-two count: line 5: the line is too long for five cards (4098 bytes): '5S 5D JH 5C 5H      '...\n");
}

TEST(CountCommand, BatchNamesTheFirstHundredBadLinesThenHowManyMore) {
  std::string input;
  for (int i = 1; i <= 250; ++i) input += i % 2 == 0 ? "5S 5D JH 5C 5H\n" : "5S 5D JH 5C\n";
  const CommandRun run = runCount({"--batch"}, input);
  EXPECT_EQ(run.status, COUNT_BAD_INPUT);
  std::string expectedOut;
  for (int i = 1; i <= 250; ++i) expectedOut += i % 2 == 0 ? "29\n" : "error\n";
  EXPECT_EQ(run.out, expectedOut);
  const std::string last = "fifteen-two count: line 199: expected 5 cards (4 hand cards, then the starter), got 4\n"
                           "fifteen-two count: and 25 more lines with errors\n";
  // Without this check a shorter error text would make the subtraction below wrap around, and
  // substr would throw.
  ASSERT_GE(run.err.size(), last.size());
  EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
  EXPECT_EQ(run.err.find("line 201:"), std::string::npos);

  // Exactly a hundred: no closing line.
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "ZZ\n";
  EXPECT_EQ(runCount({"--batch"}, hundred).err.find("more lines"), std::string::npos);
}

// A stream that gives some lines and then fails, as a disk or a pipe can.
class FailingInput : public std::streambuf {
 public:
  // The whole text is the read area, so it is handed out before underflow is first called. The
  // pointers lead into mText, which must not change afterwards.
  explicit FailingInput(std::string text) : mText(std::move(text)) {
    setg(mText.data(), mText.data(), mText.data() + mText.size());
  }

 protected:
  // Reached once the text is used up. Reads through std::istream catch the exception and set
  // badbit, which tells a failed read from a plain end of input.
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string mText;
};

TEST(CountCommand, BatchThatCannotReadItsInputFails) {
  FailingInput buffer("5S 5D JH 5C 5H\n2C 4D");
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runCountCommand({"--batch"}, in, out, err), COUNT_FAILED);
  // The full line before the failure keeps its score. The broken-off "2C 4D" is neither scored nor
  // reported as a bad line, so the error stream holds a single line.
  EXPECT_EQ(out.str(), "29\n");
  const std::string message = err.str();
  EXPECT_EQ(message.rfind("fifteen-two count: could not read standard input", 0), 0u) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST(CountCommand, HelpGoesToStandardOutput) {
  const CommandRun run = runCount({"--help"});
  EXPECT_EQ(run.status, COUNT_OK);
  EXPECT_NE(run.out.find("usage: fifteen-two count"), std::string::npos);
}

}  // namespace
}  // namespace ft
