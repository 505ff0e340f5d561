// Argument handling, card reading and output of the count subcommand.
#include "cli/count_command.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <optional>
#include <string>

#include "cards/card_notation.h"
#include "cli/command.h"
#include "table/rules/award.h"
#include "table/rules/play_scoring.h"
#include "table/rules/show_scoring.h"
#include "table/rules/show_total.h"

namespace ft {
namespace {

constexpr std::size_t SHOW_CARDS = 5;
constexpr const char* USAGE =
    "usage: fifteen-two count [--crib] C1 C2 C3 C4 STARTER\n"
    "       fifteen-two count --batch [--crib]    (lines of five cards on standard input)\n"
    "       fifteen-two count --play C1 ... Cn    (the pile in laying order)\n"
    "cards: rank A 2-10 J Q K (T for ten) then suit C D H S, e.g. 5H 10S TD jc\n";
constexpr std::size_t OUTPUT_CHUNK = 1 << 16;

struct Options {
  bool crib = false;
  bool batch = false;
  bool play = false;
  bool help = false;
  std::vector<std::string_view> cards;
};

// The command table hands out C streams; the count writes through C++ streams.
class FileWriter : public std::streambuf {
 public:
  explicit FileWriter(std::FILE* file) : mFile(file) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(c, mFile) == EOF ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), mFile));
  }
  int sync() override { return std::fflush(mFile) == 0 ? 0 : -1; }

 private:
  std::FILE* mFile;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string quoted(std::string_view text) {
  std::string q(1, '\'');
  q.append(text);
  q.push_back('\'');
  return q;
}

// Reads the words as cards; an empty result with `error` set names the first bad word.
std::vector<Card> readCards(const std::vector<std::string_view>& words, std::string& error) {
  std::vector<Card> cards;
  cards.reserve(words.size());
  for (std::string_view word : words) {
    const auto card = parseCardNotation(word);
    if (!card) {
      error = "unknown card " + quoted(word);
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
      error = "unknown card " + quoted(word);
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

int countBatch(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  std::string pending;  // output gathered for one write
  std::string error;
  int status = COUNT_OK;
  for (long long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    int total = 0;
    if (countBatchLine(line, options.crib, total, error)) {
      char digits[16];
      const auto written = std::to_chars(digits, digits + sizeof digits, total);
      pending.append(digits, written.ptr);
      pending.push_back('\n');
    } else {
      pending.append("error\n");
      out << pending;
      pending.clear();
      out.flush();  // keeps the message after the lines before it when both go to one terminal
      err << "fifteen-two count: line " << lineNumber << ": " << error << '\n';
      status = COUNT_BAD_INPUT;
    }
    // Write when the buffer is full or when the next read may wait for a person typing.
    if (pending.size() >= OUTPUT_CHUNK || in.rdbuf()->in_avail() <= 0) {
      out << pending;
      pending.clear();
      if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
  }
  out << pending;
  out.flush();
  return status;
}

std::optional<Options> readOptions(const std::vector<std::string_view>& args, std::ostream& err) {
  Options options;
  for (std::string_view arg : args) {
    if (arg == "--crib") {
      options.crib = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--play") {
      options.play = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      err << "fifteen-two count: unknown option " << quoted(arg) << '\n' << USAGE;
      return std::nullopt;
    } else {
      options.cards.push_back(arg);
    }
  }
  const char* conflict = nullptr;
  if (options.play && (options.crib || options.batch)) conflict = "--play takes neither --crib nor --batch";
  if (options.batch && !options.cards.empty()) conflict = "--batch reads its cards from standard input, not from arguments";
  if (conflict != nullptr && !options.help) {
    err << "fifteen-two count: " << conflict << '\n';
    return std::nullopt;
  }
  return options;
}

}  // namespace

int runCountCommand(const std::vector<std::string_view>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  const auto options = readOptions(args, err);
  if (!options) return COUNT_BAD_INPUT;
  if (options->help) {
    out << USAGE;
    return COUNT_OK;
  }
  if (options->batch) return countBatch(*options, in, out, err);
  if (options->play) return countPlay(*options, out, err);
  return countOneShow(*options, out, err);
}

Command countCommand() {
  return Command{"count", "[--crib|--batch|--play] CARDS",
                 "score four cards and the starter (5H 10S TD jc ...), lines of them, or a pile",
                 [](const CommandContext& ctx) {
                   // Batch runs read millions of lines: no stdio syncing, no flush before every read.
                   std::ios::sync_with_stdio(false);
                   std::cin.tie(nullptr);
                   FileWriter outBuffer(ctx.mOut);
                   FileWriter errBuffer(ctx.mErr);
                   std::ostream out(&outBuffer);
                   std::ostream err(&errBuffer);
                   const std::vector<std::string_view> args(ctx.mOptions.mArgs.begin(), ctx.mOptions.mArgs.end());
                   const int status = runCountCommand(args, std::cin, out, err);
                   out.flush();
                   err.flush();
                   return status;
                 }};
}

}  // namespace ft
