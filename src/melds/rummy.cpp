// The run search, the removal of duplicate runs and the set search.
#include "melds/rummy.h"

#include <algorithm>
#include <cstdlib>

#include "cards/card_sorters.h"

namespace ft {
namespace {

constexpr std::int32_t LOWEST_FACE = 1;
constexpr std::int32_t HIGHEST_FACE = 13;

bool isDealtFace(const Card& card) {
  return card.mRank == card.mFaceValue && card.mFaceValue >= LOWEST_FACE && card.mFaceValue <= HIGHEST_FACE;
}

// The run test of a trial meld of `meld` and `card`, added as Meld::addCard adds it, for cards
// whose rank is their face: sorted by rank they rise by one exactly when their faces differ
// and span one less than their number.
bool extendsToSequence(const CardList& meld, const Card& card) {
  std::uint32_t faces = 0;
  std::int32_t low = HIGHEST_FACE;
  std::int32_t high = LOWEST_FACE;
  bool held = false;
  auto take = [&](const Card& c) {
    const std::uint32_t bit = 1U << static_cast<unsigned>(c.mFaceValue);
    if (faces & bit) return false;
    faces |= bit;
    low = std::min(low, c.mFaceValue);
    high = std::max(high, c.mFaceValue);
    return true;
  };
  for (const Card* member : meld) {
    held = held || (member->mFaceValue == card.mFaceValue && member->mSymbol == card.mSymbol);
    if (!take(*member)) return false;
  }
  if (!held && !take(card)) return false;
  const std::size_t size = meld.size() + (held ? 0 : 1);
  return size >= 2 && static_cast<std::size_t>(high - low) + 1 == size;
}

}  // namespace

std::vector<Meld> Rummy::getPureSequences(CardList& cards) {
  std::vector<Meld> results;
  if (cards.empty()) return removeDupes(results);
  sortCards(cards, RankSorter{});
  const std::size_t n = cards.size();
  const bool dealtFaces = std::all_of(cards.begin(), cards.end(), [](const Card* c) { return isDealtFace(*c); });
  Meld trial;  // a fresh trial meld each time; reusing one object only saves its construction
  for (std::size_t start = 0; start < n; ++start) {
    Meld growing;
    growing.addCard(*cards[start]);
    // Once appended, the growing meld lives in the results and keeps growing there.
    Meld* g = &growing;
    bool inResults = false;
    auto appendToResults = [&] {
      results.push_back(std::move(growing));
      g = &results.back();
      inResults = true;
    };
    for (std::size_t pass = start; pass < n; ++pass) {
      for (std::size_t q = 0; q < n; ++q) {
        if (q == pass) continue;  // the pass number is skipped, not the start
        if (dealtFaces) {
          if (!extendsToSequence(g->getAllCards(), *cards[q])) continue;
        } else {
          trial.clear();
          trial.addCardList(g->getAllCards());
          trial.addCard(*cards[q]);
          if (!isSequence(trial)) continue;
        }
        g->addCard(*cards[q]);
        if (g->getCardCount() >= 3 && !inResults) appendToResults();
      }
      // Both clauses hold only for three cards or more: shorter groups are no runs.
      if (g->getCardCount() >= 3) {
        g->sort();
        if (!inResults) appendToResults();
      }
    }
  }
  return removeDupes(results);
}

std::vector<Meld> Rummy::removeDupes(std::vector<Meld>& melds) {
  const std::size_t n = melds.size();
  std::vector<bool> removed(n, false);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      // Melds already removed still take part in the comparisons.
      if (areEqualMelds(melds[i], melds[j])) removed[j] = true;
    }
  }
  std::vector<Meld> kept;
  kept.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!removed[i]) kept.push_back(melds[i]);
  }
  return kept;
}

std::vector<Meld> Rummy::getSets(CardList& cards) {
  std::vector<Meld> results;
  if (cards.empty()) return results;
  std::size_t start = 0;
  do {
    Meld group;
    group.addCard(*cards[start]);
    for (std::size_t q = 0; q < cards.size(); ++q) {
      if (isSet(*cards[q], &group.getLastCard())) group.addCard(*cards[q]);
    }
    group.sort();
    if (group.getCardCount() >= 2) {
      for (const Card* member : group.getAllCards()) {
        const auto it = std::find(cards.begin(), cards.end(), member);
        if (it != cards.end()) cards.erase(it);
      }
      results.push_back(std::move(group));
    }
    ++start;
  } while (start < cards.size());
  return results;
}

bool Rummy::isSet(const Card& card, const Card* other) const {
  return other != nullptr && card.mSymbol != other->mSymbol && card.mFaceValue == other->mFaceValue;
}

bool Rummy::isSequence(Meld& meld) const {
  meld.sort();
  const CardList& cards = meld.getAllCards();
  if (cards.size() < 2) return false;
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (std::abs(cards[i]->mFaceValue - cards[i - 1]->mFaceValue) != 1) return false;
  }
  return true;
}

bool Rummy::areEqualMelds(Meld& meld1, Meld& meld2) const {
  meld1.sort();
  meld2.sort();
  const CardList& a = meld1.getAllCards();
  const CardList& b = meld2.getAllCards();
  if (b.size() < a.size()) return true;  // a later, shorter meld is a duplicate
  if (b.size() > a.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i]->mFaceValue != b[i]->mFaceValue || a[i]->mSymbol != b[i]->mSymbol) return false;
  }
  return true;
}

}  // namespace ft
