// Argument handling, card reading and output of the count subcommand.
#include "cli/count_command.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

#include "cards/card_notation.h"
#include "cli/command.h"
#include "cli/parser.h"
#include "platform/terminal_text.h"
#include "rules/award.h"
#include "rules/play_scoring.h"
#include "rules/show_scoring.h"
#include "rules/show_total.h"

namespace ft {
namespace {

constexpr std::size_t SHOW_CARDS = 5;
constexpr const char* COUNT_SUMMARY = "score four cards and the starter (5H 10S TD jc ...), lines of them, or a pile";
constexpr std::size_t OUTPUT_CHUNK = 1 << 16;
// Five cards take under fifty bytes, suit signs and all. A longer line is kept only this far
// (a binary file may have no line breaks at all); the rest of it is skipped, never held.
constexpr std::size_t MAX_LINE_BYTES = 4096;
// Past this many, bad lines still give their "error" output line but no message of their own:
// a wrong file fed to --batch must not flood the terminal.
constexpr long long MAX_LINE_MESSAGES = 100;

struct Options {
  bool crib = false;
  bool batch = false;
  bool play = false;
  std::vector<std::string> cards;
};

// The command table hands out C streams; the count writes through C++ streams.
class FileWriter : public std::streambuf {
 public:
  explicit FileWriter(std::FILE* file) : mFile(file) {}
  // The system's error number of the first write that failed; 0 while all went well.
  int failure() const { return mFailure; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    errno = 0;
    return noted(std::fputc(c, mFile) != EOF) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    errno = 0;
    const std::size_t written = std::fwrite(s, 1, static_cast<std::size_t>(n), mFile);
    noted(written == static_cast<std::size_t>(n));
    return static_cast<std::streamsize>(written);
  }
  int sync() override {
    errno = 0;
    return noted(std::fflush(mFile) == 0) ? 0 : -1;
  }

 private:
  bool noted(bool ok) {
    if (!ok && mFailure == 0) mFailure = errno != 0 ? errno : EIO;
    return ok;
  }

  std::FILE* mFile;
  int mFailure = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the words as cards; an empty result with `error` set names the first bad word.
std::vector<Card> readCards(const std::vector<std::string>& words, std::string& error) {
  std::vector<Card> cards;
  cards.reserve(words.size());
  for (std::string_view word : words) {
    const auto card = parseCardNotation(word);
    if (!card) {
      error = "unknown card " + quoteForTerminal(word);
      return {};
    }
    for (const Card& earlier : cards) {
      if (earlier.compare(&*card)) {
        error = "the same card twice: " + cardNotation(*card);
        return {};
      }
    }
    cards.push_back(*card);
  }
  return cards;
}

std::string wrongShowCount(std::size_t given) {
  return "expected 5 cards (4 hand cards, then the starter), got " + std::to_string(given);
}

// The play's reasons begin with a blank that only the popup's layout wants.
std::string_view shownReason(std::string_view reason) {
  while (!reason.empty() && reason.front() == ' ') reason.remove_prefix(1);
  return reason;
}

void printAwards(const std::vector<Award>& awards, std::ostream& out) {
  for (const Award& award : awards) {
    out << award.mPoints << ' ' << shownReason(award.mReason);
    for (const Card* card : award.mCards) out << ' ' << cardNotation(*card);
    out << '\n';
  }
  out << "total " << totalPoints(awards) << '\n';
}

CardList referencesTo(const std::vector<Card>& cards, std::size_t count) {
  CardList refs;
  for (std::size_t i = 0; i < count; ++i) refs.push_back(&cards[i]);
  return refs;
}

int countOneShow(const Options& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::vector<Card> cards = readCards(options.cards, error);
  if (error.empty() && cards.size() != SHOW_CARDS) error = wrongShowCount(cards.size());
  if (!error.empty()) {
    err << "fifteen-two count: " << error << '\n';
    return COUNT_BAD_INPUT;
  }
  printAwards(countShow(referencesTo(cards, SHOW_CARDS - 1), cards.back(), options.crib), out);
  return COUNT_OK;
}

int countPlay(const Options& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::vector<Card> cards = readCards(options.cards, error);
  const CardList pile = referencesTo(cards, cards.size());
  if (error.empty() && cards.empty()) error = "expected the cards of the pile, got none";
  if (error.empty() && pileCount(pile) > THIRTYONE) {
    error = "the pile's count passes 31: it reaches " + std::to_string(pileCount(pile));
  }
  if (!error.empty()) {
    err << "fifteen-two count: " << error << '\n';
    return COUNT_BAD_INPUT;
  }
  printAwards(scorePlay(pile), out);
  return COUNT_OK;
}

// Scores one line of five cards into `total`; a false result leaves its reason in `error`.
bool countBatchLine(std::string_view line, bool crib, int& total, std::string& error) {
  std::array<Card, SHOW_CARDS> cards;
  std::size_t count = 0;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) ++pos;
    if (start == pos) break;
    const std::string_view word = line.substr(start, pos - start);
    const auto card = parseCardNotation(word);
    if (!card) {
      error = "unknown card " + quoteForTerminal(word);
      return false;
    }
    if (count < SHOW_CARDS) {
      for (std::size_t i = 0; i < count; ++i) {
        if (cards[i].compare(&*card)) {
          error = "the same card twice: " + cardNotation(*card);
          return false;
        }
      }
      cards[count] = *card;
    }
    ++count;
  }
  if (count != SHOW_CARDS) {
    error = wrongShowCount(count);
    return false;
  }
  total = showTotal({&cards[0], &cards[1], &cards[2], &cards[3]}, cards[4], crib);
  return true;
}

// The input's lines, each kept to at most MAX_LINE_BYTES.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : mIn(in) {}
  // The system's error number when reading failed, 0 when it was not known or did not fail.
  int failure() const { return mFailure; }

  // The next line without its break, cut to MAX_LINE_BYTES; `length` is its whole length.
  // None at the end of the input or on a read error (then the stream is bad).
  std::optional<std::string_view> next(std::size_t& length) {
    errno = 0;
    mIn.getline(mBuffer.data(), static_cast<std::streamsize>(mBuffer.size()));
    const auto taken = static_cast<std::size_t>(mIn.gcount());  // with the line break, if any
    if (mIn.bad()) mFailure = errno;
    if (mIn.bad() || (mIn.eof() && taken == 0)) return std::nullopt;
    if (!mIn.fail()) {
      length = mIn.eof() ? taken : taken - 1;
      return std::string_view(mBuffer.data(), length);
    }
    // The buffer filled before the line ended: skip to its break.
    mIn.clear();
    errno = 0;
    mIn.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (mIn.bad()) {
      mFailure = errno;
      return std::nullopt;
    }
    length = MAX_LINE_BYTES + static_cast<std::size_t>(mIn.gcount()) - (mIn.eof() ? 0 : 1);
    return std::string_view(mBuffer.data(), MAX_LINE_BYTES);
  }

 private:
  std::istream& mIn;
  int mFailure = 0;
  std::array<char, MAX_LINE_BYTES + 1> mBuffer{};  // getline stores a terminating zero too
};

std::string tooLong(std::string_view kept, std::size_t length) {
  return "the line is too long for five cards (" + std::to_string(length) + " bytes): " + quoteForTerminal(kept);
}

std::string readFailure(int failure) {
  std::string message = "could not read standard input";
  if (failure != 0) message.append(": ").append(std::strerror(failure));
  return message;
}

int countBatch(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  LineReader reader(in);
  std::size_t length = 0;
  std::string pending;  // output gathered for one write
  std::string error;
  long long badLines = 0;
  for (long long lineNumber = 1;; ++lineNumber) {
    const std::optional<std::string_view> line = reader.next(length);
    if (!line) break;
    int total = 0;
    bool counted = false;
    if (length > MAX_LINE_BYTES) error = tooLong(*line, length);
    else counted = countBatchLine(*line, options.crib, total, error);
    if (counted) {
      char digits[16];
      const auto written = std::to_chars(digits, digits + sizeof digits, total);
      pending.append(digits, written.ptr);
      pending.push_back('\n');
    } else {
      pending.append("error\n");
      if (++badLines <= MAX_LINE_MESSAGES) {
        out << pending;
        pending.clear();
        out.flush();  // keeps the message after the lines before it when both go to one terminal
        err << "fifteen-two count: line " << lineNumber << ": " << error << '\n';
      }
    }
    // Write when the buffer is full or when the next read may wait for a person typing.
    if (pending.size() >= OUTPUT_CHUNK || in.rdbuf()->in_avail() <= 0) {
      out << pending;
      pending.clear();
      if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
    if (!out) break;  // nowhere to write: the caller reports it
  }
  out << pending;
  out.flush();
  if (badLines > MAX_LINE_MESSAGES) {
    err << "fifteen-two count: and " << badLines - MAX_LINE_MESSAGES << " more lines with errors\n";
  }
  if (in.bad()) {
    err << "fifteen-two count: " << readFailure(reader.failure()) << '\n';
    return COUNT_FAILED;
  }
  return badLines > 0 ? COUNT_BAD_INPUT : COUNT_OK;
}

void declareCountOptions(CLI::App& app, Options& options) {
  app.footer(
      "One line per award, \"<points> <reason> <cards>\", then \"total <n>\":\n"
      "  fifteen-two count [--crib] C1 C2 C3 C4 STARTER\n"
      "  fifteen-two count --batch [--crib]   (lines of five cards on standard input)\n"
      "  fifteen-two count --play C1 ... Cn   (the pile in laying order)\n"
      "cards: rank A 2-10 J Q K (T for ten) then suit C D H S or its sign, e.g. 5H 10S TD jc 5\u2665 J\u2663");
  app.add_flag("--crib", options.crib, "the four cards are a crib: a flush counts only with the starter");
  app.add_flag("--batch", options.batch, "read lines of five cards from standard input; print each line's total");
  app.add_flag("--play", options.play, "score the last card laid on the pile C1 ... Cn");
  app.add_option("cards", options.cards, "the cards")->type_name("CARDS");
}

// What the options' combination rules out, or nullptr.
const char* conflictOf(const Options& options) {
  if (options.play && (options.crib || options.batch)) return "--play takes neither --crib nor --batch";
  if (options.batch && !options.cards.empty()) return "--batch reads its cards from standard input, not from arguments";
  return nullptr;
}

int runCount(const Options& options, const std::string& help, std::istream& in, std::ostream& out, std::ostream& err) {
  if (!help.empty()) {
    out << help;
    return COUNT_OK;
  }
  if (const char* conflict = conflictOf(options)) {
    err << "fifteen-two count: " << conflict << '\n';
    return COUNT_BAD_INPUT;
  }
  if (options.batch) return countBatch(options, in, out, err);
  if (options.play) return countPlay(options, out, err);
  return countOneShow(options, out, err);
}

}  // namespace

int runCountCommand(const std::vector<std::string_view>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  CLI::App app(COUNT_SUMMARY, "fifteen-two count");
  configureParser(app);
  Options options;
  declareCountOptions(app, options);
  if (const auto problem = parseArguments(app, std::vector<std::string>(args.begin(), args.end()))) {
    err << problemLine(*problem) << '\n';
    return COUNT_BAD_INPUT;
  }
  return runCount(options, helpAsked(app) ? helpText(app) : std::string(), in, out, err);
}

Command countCommand() {
  return Command{"count", COUNT_SUMMARY,
                 [](CLI::App& app) -> CommandRun {
                   auto options = std::make_shared<Options>();
                   declareCountOptions(app, *options);
                   return [options](const CommandContext& ctx) {
                     // Batch runs read millions of lines: no stdio syncing, no flush before every read.
                     std::ios::sync_with_stdio(false);
                     std::cin.tie(nullptr);
                     FileWriter outBuffer(ctx.mOut);
                     FileWriter errBuffer(ctx.mErr);
                     std::ostream out(&outBuffer);
                     std::ostream err(&errBuffer);
                     const int status = runCount(*options, {}, std::cin, out, err);
                     out.flush();
                     if (outBuffer.failure() != 0) {
                       err << "fifteen-two count: could not write standard output: "
                           << std::strerror(outBuffer.failure()) << '\n';
                     }
                     err.flush();
                     return outBuffer.failure() != 0 ? COUNT_FAILED : status;
                   };
                 }};
}

}  // namespace ft
