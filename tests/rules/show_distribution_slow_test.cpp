// Every (hand, starter) combination counted through the show's rules, against the published distribution,
// and the totals path against the awards on every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cards/card_notation.h"
#include "rules/show_scoring.h"
#include "rules/show_total.h"

namespace ft {
namespace {

// Scores every four-card hand with every possible starter, as hand and as crib, and compares the
// spread of hand scores with a table read from a file. Worker threads draw the index of the lowest
// card from a shared counter and run tallyFrom into a Tally of their own, so the counting needs no
// lock; the tallies are summed after the join. On the way, showTotal and KeptHandTotals are
// checked against the awards' totals.
constexpr int MAX_SCORE = 29;
using Histogram = std::array<long long, MAX_SCORE + 1>;

struct Tally {
  Histogram hand{};
  long long combinations = 0;
  long long cribDiffers = 0;       // combinations whose crib count differs from the hand count
  long long cribDiffersByFour = 0; // ... by exactly the four of a four-card flush
  std::string totalsDisagree;      // the first combination whose totals path differs from its awards
};

// Ordered suit by suit, faces 2 to 14 with the ace last. Hands point into this vector, so it must
// not change while they are in use.
std::vector<Card> fullPack() {
  std::vector<Card> pack;
  for (auto suit : {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade}) {
    for (int face = 2; face <= 14; ++face) pack.push_back(makeCard(suit, static_cast<FaceCards>(face)));
  }
  return pack;
}

// Counts every hand whose lowest card is `first`, with each of the 48 starters.
void tallyFrom(const std::vector<Card>& pack, int first, Tally& tally) {
  // Both lists are refilled by each countShow call, which spares building new ones for every
  // starter.
  std::vector<Award> handAwards;
  std::vector<Award> cribAwards;
  const int n = static_cast<int>(pack.size());
  // Rising indices give each set of four once; lowest means the place in the pack, not the rank.
  for (int b = first + 1; b < n; ++b) {
    for (int c = b + 1; c < n; ++c) {
      for (int d = c + 1; d < n; ++d) {
        const CardList hand{&pack[first], &pack[b], &pack[c], &pack[d]};
        // Kept once and asked of every starter, as the weighing of throws asks.
        KeptHandTotals keptHand({hand[0], hand[1], hand[2], hand[3]}, false);
        KeptHandTotals keptCrib({hand[0], hand[1], hand[2], hand[3]}, true);
        for (int s = 0; s < n; ++s) {
          if (s == first || s == b || s == c || s == d) continue;
          countShow(hand, pack[s], false, handAwards);
          countShow(hand, pack[s], true, cribAwards);
          const int handTotal = totalPoints(handAwards);
          const int cribTotal = totalPoints(cribAwards);
          // The bounds are checked first because the total indexes the histogram. A failed
          // assertion leaves only this call.
          ASSERT_GE(handTotal, 0);
          ASSERT_LE(handTotal, MAX_SCORE);
          ++tally.hand[static_cast<std::size_t>(handTotal)];
          ++tally.combinations;
          if (cribTotal != handTotal) ++tally.cribDiffers;
          if (handTotal - cribTotal == 4) ++tally.cribDiffersByFour;
          const std::array<const Card*, SHOW_HAND_CARDS> four{hand[0], hand[1], hand[2], hand[3]};
          const int fastHand = showTotal(four, pack[s], false);
          const int fastCrib = showTotal(four, pack[s], true);
          const bool keptAgree = keptHand.with(pack[s]) == handTotal && keptCrib.with(pack[s]) == cribTotal;
          // Only the first disagreement is written down, so a broken path does not build an
          // endless message.
          if ((fastHand != handTotal || fastCrib != cribTotal || !keptAgree) && tally.totalsDisagree.empty()) {
            for (const Card* card : hand) tally.totalsDisagree += cardNotation(*card) + ' ';
            tally.totalsDisagree += cardNotation(pack[s]) + ": awards " + std::to_string(handTotal) + '/' +
                                    std::to_string(cribTotal) + ", totals path " + std::to_string(fastHand) +
                                    '/' + std::to_string(fastCrib) + " (hand/crib)";
          }
        }
      }
    }
  }
}

std::map<int, long long> publishedDistribution() {
  std::ifstream in(std::string(FT_TEST_DATA_DIR) + "/hand-score-distribution.tsv");
  EXPECT_TRUE(in.good()) << "distribution file missing";
  std::map<int, long long> rows;
  for (std::string line; std::getline(in, line);) {
    // Skips blank lines, comments and the column heading.
    if (line.empty() || line[0] == '#' || line.rfind("score", 0) == 0) continue;
    std::istringstream fields(line);
    int score = 0;
    long long hands = 0;
    if (fields >> score >> hands) rows[score] = hands;
  }
  return rows;
}

TEST(ShowDistributionSlow, EveryCombinationMatchesThePublishedCounts) {
#ifndef NDEBUG
  GTEST_SKIP() << "counts 26 million shows: run from the release build";
#endif
  const std::vector<Card> pack = fullPack();
  // hardware_concurrency may return 0 when the number is unknown; at least one worker must run.
  const int threadCount = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(static_cast<std::size_t>(threadCount));
  std::atomic<int> nextFirst{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threadCount; ++t) {
    // t is captured by value because the loop goes on changing it while the worker runs.
    workers.emplace_back([&, t] {
      // The last useful index is 48, as three higher cards must follow. Drawing one at a time
      // evens out the work: index 0 has 20825 hands, index 48 just one.
      for (int first; (first = nextFirst.fetch_add(1)) < static_cast<int>(pack.size()) - 3;) {
        tallyFrom(pack, first, tallies[static_cast<std::size_t>(t)]);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  Tally total;
  for (const Tally& tally : tallies) {
    for (std::size_t s = 0; s < total.hand.size(); ++s) total.hand[s] += tally.hand[s];
    total.combinations += tally.combinations;
    total.cribDiffers += tally.cribDiffers;
    total.cribDiffersByFour += tally.cribDiffersByFour;
    EXPECT_EQ(tally.totalsDisagree, "");
  }
  // C(52,4) = 270725 hands, times 48 starters.
  EXPECT_EQ(total.combinations, 12994800);

  const auto published = publishedDistribution();
  // All 30 scores from 0 to 29 need a row, even one no hand can reach, such as 19. A missing file
  // gives no rows and stops here.
  ASSERT_EQ(published.size(), total.hand.size());
  for (const auto& [score, hands] : published) {
    EXPECT_EQ(total.hand[static_cast<std::size_t>(score)], hands) << "hands scoring " << score;
  }
  // The crib differs only by the four-card flush: 4 suits x C(13,4) hands x 39 other starters.
  EXPECT_EQ(total.cribDiffers, 4LL * 715 * 39);
  // Equal counts mean that wherever the two differ, the crib is exactly four lower.
  EXPECT_EQ(total.cribDiffersByFour, total.cribDiffers);
}

}  // namespace
}  // namespace ft
