// Makes src/strategy/crib_values_table.inc: the average crib for each pair of ranks thrown,
// by simulation. For each pair and each seat the thrower's pair is fixed and the rest of both
// deals is random; the other side throws by the very rule the table serves (rankThrows, with
// the round before's table), and the crib is counted exactly over every remaining starter.
// The first round's other side throws for its hand alone; later rounds settle the numbers.
//   fifteen-two-crib-values [samples per pair and seat, default 3000] [seed, default 1] > table.inc
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "cards/full_pack.h"
#include "strategy/crib_values.h"
#include "strategy/throw_choice.h"
#include "rules/show_total.h"

namespace {

using namespace ft;

constexpr int ROUNDS = 3;
// One crib with the thrower's pair of ranks (a, b), counted over every remaining starter.
double sampleCrib(int a, int b, CribOwner throwerOwns, const CribValueTable& table, std::mt19937_64& random) {
  std::vector<Card> rest(everyCard().begin(), everyCard().end());
  std::shuffle(rest.begin(), rest.end(), random);
  auto take = [&](int rank) {
    const auto it = std::find_if(rest.begin(), rest.end(), [&](const Card& c) { return c.mFaceValue == rank; });
    const Card card = *it;
    rest.erase(it);
    return card;
  };
  std::array<Card, 4> crib;
  crib[0] = take(a);
  crib[1] = take(b);
  rest.erase(rest.begin(), rest.begin() + 4);  // the thrower's kept four: only out of play
  std::array<Card, DEALT_CARDS> other;
  std::copy(rest.begin(), rest.begin() + DEALT_CARDS, other.begin());
  rest.erase(rest.begin(), rest.begin() + DEALT_CARDS);
  const CribOwner otherOwns = throwerOwns == CribOwner::Mine ? CribOwner::Theirs : CribOwner::Mine;
  const ThrowOption best = rankThrows(other, otherOwns, table).front();
  crib[2] = other[best.mThrown[0]];
  crib[3] = other[best.mThrown[1]];
  const std::array<const Card*, SHOW_HAND_CARDS> cribCards{&crib[0], &crib[1], &crib[2], &crib[3]};
  int total = 0;
  for (const Card& starter : rest) total += showTotal(cribCards, starter, true);
  return static_cast<double>(total) / static_cast<double>(rest.size());
}

struct PairJob {
  int mA;
  int mB;
};

CribValueTable runRound(const CribValueTable& before, int samples, unsigned long long seed, int round) {
  std::vector<PairJob> jobs;
  for (int a = 1; a <= RANK_COUNT; ++a) {
    for (int b = a; b <= RANK_COUNT; ++b) jobs.push_back({a, b});
  }
  CribValueTable next{};
  std::atomic<std::size_t> nextJob{0};
  auto work = [&] {
    for (std::size_t j = nextJob++; j < jobs.size(); j = nextJob++) {
      const auto [a, b] = jobs[j];
      // Each pair draws from its own generator, so the table does not depend on the thread count.
      std::seed_seq seeds{seed, static_cast<unsigned long long>(round), static_cast<unsigned long long>(a),
                          static_cast<unsigned long long>(b)};
      std::mt19937_64 random(seeds);
      double dealer = 0.0;
      double pone = 0.0;
      for (int s = 0; s < samples; ++s) {
        dealer += sampleCrib(a, b, CribOwner::Mine, before, random);
        pone += sampleCrib(a, b, CribOwner::Theirs, before, random);
      }
      next.mDealer[a - 1][b - 1] = next.mDealer[b - 1][a - 1] = dealer / samples;
      next.mPone[a - 1][b - 1] = next.mPone[b - 1][a - 1] = pone / samples;
    }
  };
  std::vector<std::thread> threads;
  const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < threadCount; ++t) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  return next;
}

void printTable(const double (&values)[RANK_COUNT][RANK_COUNT], const char* name) {
  std::printf("  // %s: rows and columns ace to king\n  {\n", name);
  for (int a = 0; a < RANK_COUNT; ++a) {
    std::printf("    {");
    for (int b = 0; b < RANK_COUNT; ++b) std::printf("%s%.2f", b == 0 ? "" : ", ", values[a][b]);
    std::printf("},\n");
  }
  std::printf("  },\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int samples = argc > 1 ? std::atoi(argv[1]) : 3000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (samples <= 0) {
    std::fprintf(stderr, "fifteen-two-crib-values: samples must be a positive number\n");
    return 2;
  }
  CribValueTable table{};
  for (int round = 0; round < ROUNDS; ++round) table = runRound(table, samples, seed, round);
  std::printf("// Made by tools/make_crib_values.cpp with %d samples per pair and seat, seed %llu.\n",
              samples, seed);
  printTable(table.mDealer, "thrown by the dealer into its own crib");
  printTable(table.mPone, "thrown by the pone into the dealer's crib");
  return 0;
}
