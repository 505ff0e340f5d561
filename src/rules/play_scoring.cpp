// Pairs and more, runs, fifteen and thirty-one of the card just laid.
#include "rules/play_scoring.h"

#include <cstdlib>

namespace ft {

std::int32_t pileCount(const CardList& pile) {
  std::int32_t count = 0;
  for (const Card* card : pile) count += card->mValue;
  return count;
}

CardList isTuplePossible(const Card& card, const CardList& pile) {
  CardList tuple{&card};
  for (std::size_t i = pile.size(); i-- > 0;) {
    const Card* laid = pile[i];
    if (laid->mFaceValue != card.mFaceValue) break;
    bool held = false;
    for (const Card* member : tuple) held = held || (member->mSymbol == laid->mSymbol && member->mFaceValue == laid->mFaceValue);
    if (!held) tuple.push_back(laid);
  }
  return tuple;
}

CardList isRunHit(const CardList& pile) {
  for (std::size_t start = 0; start < pile.size(); ++start) {
    const CardList stretch(pile.begin() + start, pile.end());
    Meld meld(stretch);
    if (isSequence(meld)) return stretch;
  }
  return {};
}

bool isSequence(Meld& meld) {
  if (meld.getCardCount() < 3) return false;
  meld.sort();
  const CardList& cards = meld.getAllCards();
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (std::abs(cards[i]->mFaceValue - cards[i - 1]->mFaceValue) != 1) return false;
  }
  return true;
}

CardList isFifteenPossible(const CardList& pile, std::int32_t count) { return count == FIFTEEN ? pile : CardList{}; }

CardList isThirtyOnePossible(const CardList& pile, std::int32_t count) {
  return count == THIRTYONE ? pile : CardList{};
}

std::string playSetReason(std::size_t cardCount) {
  std::string reason(1, ' ');
  if (cardCount == 2) return reason.append("pair");
  return reason.append(std::to_string(cardCount)).append(" of a kind");
}

std::vector<Award> scorePlay(const CardList& pile) {
  std::vector<Award> awards;
  if (pile.empty()) return awards;
  const std::int32_t count = pileCount(pile);
  const CardList tuple = isTuplePossible(*pile.back(), pile);
  if (tuple.size() >= 2) {
    const std::size_t n = tuple.size();
    awards.push_back(Award{playSetReason(n), static_cast<std::int32_t>(n * (n - 1)), tuple});
  }
  const CardList run = isRunHit(pile);
  if (run.size() >= 3) awards.push_back(Award{PLAY_RUN_REASON, static_cast<std::int32_t>(run.size()), run});
  const CardList fifteen = isFifteenPossible(pile, count);
  if (fifteen.size() >= 2) awards.push_back(Award{PLAY_FIFTEEN_REASON, 2, fifteen});
  const CardList thirtyOne = isThirtyOnePossible(pile, count);
  if (thirtyOne.size() >= 2) awards.push_back(Award{PLAY_THIRTYONE_REASON, 2, thirtyOne});
  return awards;
}

}  // namespace ft
