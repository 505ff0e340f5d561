// Speed of the count subcommand's batch path over all 12,994,800 (hand, starter) combinations.
#include <benchmark/benchmark.h>

#include <array>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/count_command.h"

namespace ft {
namespace {

// Times one full pass of the count command's batch mode over generated text. The source stream
// buffer writes the next lines whenever the command has read the last ones, and the sink counts
// newlines and drops the rest, so neither side holds the whole text. The line counts at both ends
// are then compared with the expected total, so a run that stops early is reported as an error
// rather than as a fast time.
constexpr int PACK = 52;
// 52 cards give 270,725 four-card hands, and each leaves 48 starters: 270,725 * 48 = 12,994,800.
constexpr long long ALL_COMBINATIONS = 12994800;

// Writes the batch input on the fly, a few thousand lines at a time, so the run needs no
// 200 MB of text in memory: every four-card hand in index order, with each other starter.
class CombinationSource : public std::streambuf {
 public:
  // A card's index is suit * 13 + rank, both from zero, so 0 is AC, 12 is KC and 13 is AD.
  CombinationSource() {
    for (const char* suit : {"C", "D", "H", "S"}) {
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
        mNames.push_back(std::string(rank) + suit);
      }
    }
  }
  long long lines() const { return mLines; }

 protected:
  // The stream calls this once the buffer is read to its end, so the old text can be dropped.
  // Whole lines are appended, so the buffer may run past CHUNK by part of a line. End of file
  // comes on the first call that finds mDone set and adds nothing.
  int_type underflow() override {
    mBuffer.clear();
    while (mBuffer.size() < CHUNK && !mDone) appendLine();
    if (mBuffer.empty()) return traits_type::eof();
    setg(mBuffer.data(), mBuffer.data(), mBuffer.data() + mBuffer.size());
    return traits_type::to_int_type(mBuffer[0]);
  }

 private:
  static constexpr std::size_t CHUNK = 1 << 16;

  void appendLine() {
    for (int i : mHand) {
      mBuffer += mNames[static_cast<std::size_t>(i)];
      mBuffer += ' ';
    }
    mBuffer += mNames[static_cast<std::size_t>(mStarter)];
    mBuffer += '\n';
    ++mLines;
    advance();
  }

  bool inHand(int card) const {
    for (int i : mHand) {
      if (i == card) return true;
    }
    return false;
  }

  // Steps the starter past the hand's own cards, and steps the hand when the starters run out.
  // After hand 0 1 2 51 with starter 50, the last index is at its limit, so the third rises to 3
  // and the fourth restarts just above it: 0 1 3 4, whose first free starter is 2.
  void advance() {
    do {
      ++mStarter;
    } while (mStarter < PACK && inHand(mStarter));
    if (mStarter < PACK) return;
    mStarter = 0;
    // Next hand in lexicographic order of its four indexes.
    int k = 3;
    while (k >= 0 && mHand[static_cast<std::size_t>(k)] == PACK - 4 + k) --k;
    // No index can rise any more: the hand was 48 49 50 51, the last one.
    if (k < 0) {
      mDone = true;
      return;
    }
    ++mHand[static_cast<std::size_t>(k)];
    for (int j = k + 1; j < 4; ++j) mHand[static_cast<std::size_t>(j)] = mHand[static_cast<std::size_t>(j - 1)] + 1;
    while (inHand(mStarter)) ++mStarter;
  }

  std::vector<std::string> mNames;
  std::array<int, 4> mHand{0, 1, 2, 3};
  int mStarter = 4;
  bool mDone = false;
  long long mLines = 0;
  std::string mBuffer;
};

// Counts the output instead of keeping it.
class CountingSink : public std::streambuf {
 public:
  long long newlines = 0;

 protected:
  // No put area is ever set, so single characters arrive here and blocks go to xsputn; both must
  // count. Returning anything but eof tells the stream that the write succeeded.
  int_type overflow(int_type c) override {
    if (c == '\n') ++newlines;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) newlines += s[i] == '\n';
    return n;
  }
};

void batchAllCombinations(benchmark::State& state, bool crib) {
  for (auto _ : state) {
    CombinationSource source;
    CountingSink sink;
    CountingSink errors;
    std::istream in(&source);
    std::ostream out(&sink);
    std::ostream err(&errors);
    std::vector<std::string_view> args{"--batch"};
    if (crib) args.push_back("--crib");
    const int status = runCountCommand(args, in, out, err);
    if (status != COUNT_OK || source.lines() != ALL_COMBINATIONS || sink.newlines != ALL_COMBINATIONS) {
      state.SkipWithError("the batch did not score every combination");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * ALL_COMBINATIONS);
  state.SetLabel("items/s = hands per second");
}

// One iteration is already a pass over every combination, so the count is fixed instead of left to
// the library.
BENCHMARK_CAPTURE(batchAllCombinations, hands, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(batchAllCombinations, cribs, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ft
