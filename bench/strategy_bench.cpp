// Speed of the computer's choices: a throw weighed over every starter, a lay weighed over every reply.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_cards.h"
#include "cards/card_notation.h"
#include "match/computer_choice.h"
#include "match/match.h"
#include "strategy/cautious_peg.h"
#include "strategy/lookahead_peg.h"
#include "strategy/throw_choice.h"

namespace ft {
namespace {

void BM_RankThrows(benchmark::State& state) {
  const std::vector<Card> dealt = recordsOf({"5C", "6D", "JH", "QS", "2C", "9D"});
  for (auto _ : state) benchmark::DoNotOptimize(rankThrows(dealt, CribOwner::Theirs));
}
BENCHMARK(BM_RankThrows)->Unit(benchmark::kMicrosecond);

// The look-ahead's question of every six it draws for the opponent.
void BM_BestThrow(benchmark::State& state) {
  const std::vector<Card> dealt = recordsOf({"5C", "6D", "JH", "QS", "2C", "9D"});
  for (auto _ : state) benchmark::DoNotOptimize(bestThrow(dealt, CribOwner::Theirs));
}
BENCHMARK(BM_BestThrow)->Unit(benchmark::kMicrosecond);

void BM_ChooseCautiousPegCard(benchmark::State& state) {
  const std::vector<Card> hand = recordsOf({"5H", "9C", "KD", "4S"});
  const std::vector<Card> pile = recordsOf({"7H"});
  std::vector<Card> unseen;
  for (const char* suit : {"C", "D", "H", "S"}) {
    for (const char* rank : {"A", "2", "3", "6", "8", "10", "J", "Q"}) {
      unseen.push_back(*parseCardNotation(std::string(rank) + suit));
    }
  }
  CardList handList;
  for (const Card& card : hand) handList.push_back(&card);
  CardList pileList{&pile[0]};
  for (auto _ : state) benchmark::DoNotOptimize(chooseCautiousPegCard(handList, pileList, 7, unseen, 4));
}
BENCHMARK(BM_ChooseCautiousPegCard)->Unit(benchmark::kMicrosecond);

// The computer has laid 4S onto the person's 10H; the person has said nothing yet.
void BM_ChooseLookaheadPegCard(benchmark::State& state) {
  PlayView view;
  view.mChooserDeals = true;
  view.mOwnSix = recordsOf({"5H", "9C", "KD", "4S", "2C", "3D"});
  view.mHeld = recordsOf({"5H", "9C", "KD"});
  view.mStarter = recordsOf({"7S"}).front();
  view.mPile = recordsOf({"10H", "4S"});
  view.mOpponentLaid = recordsOf({"10H"});
  view.mOpponentHeld = 3;
  Random random(1);
  for (auto _ : state) benchmark::DoNotOptimize(chooseLookaheadPegCard(view, random));
}
BENCHMARK(BM_ChooseLookaheadPegCard)->Unit(benchmark::kMillisecond);

// A Hard match's first lay of a hand, as the match makes it: four held and nothing laid, so
// every sampled hand is drawn unconstrained.
void BM_HardLeadFromTheMatch(benchmark::State& state) {
  MatchState match = startMatch(1, Level::Hard);
  match.mPhase = MatchPhase::Play;
  match.mHandNumber = 1;
  match.mDealer = Side::You;
  match.mTurn = Side::Computer;
  match.mComputersHand = recordsOf({"5H", "9C", "KD", "4S"});
  match.mYourHand = recordsOf({"AC", "2D", "3H", "6S"});
  for (const Card& thrown : recordsOf({"2C", "3D"})) match.mCrib.push_back(CribCard{thrown, Side::Computer});
  match.mStarter = recordsOf({"7S"}).front();
  for (auto _ : state) benchmark::DoNotOptimize(computersLayChoice(match));
}
BENCHMARK(BM_HardLeadFromTheMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ft
