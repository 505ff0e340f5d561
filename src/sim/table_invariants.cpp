// The table's invariants after every step: cards in one place each, the count, scores, the winner.
#include "sim/table_invariants.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/card_code.h"
#include "cards/deck.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/component.h"
#include "presentation/card_object.h"
#include "table/game_play_script.h"
#include "table/table_trace.h"

namespace ft {

namespace {

using Table = GamePlayScript;

// Where a card object is listed.
enum Place : unsigned {
  YOUR_HAND = 1,
  AI_HAND = 2,
  CRIB = 4,
  STARTER = 8,
  YOUR_LAID = 16,
  AI_LAID = 32,
};

std::string placeNames(unsigned places) {
  static const std::pair<unsigned, const char*> NAMES[] = {{YOUR_HAND, "your hand"}, {AI_HAND, "the AI's hand"},
                                                           {CRIB, "the crib"},       {STARTER, "the starter"},
                                                           {YOUR_LAID, "your laid cards"}, {AI_LAID, "the AI's laid cards"}};
  std::string text;
  for (const auto& [bit, name] : NAMES) {
    if (!(places & bit)) continue;
    if (!text.empty()) text += " and ";
    text += name;
  }
  return text.empty() ? "no place" : text;
}

// Six cards each are dealt, alternately; the thirteenth code is the starter.
constexpr std::size_t DEALT_CARDS = 12;
constexpr std::size_t HAND_CARDS = 4;
constexpr std::size_t CRIB_CARDS = 4;
constexpr std::size_t THROWN_EACH = 2;

bool isTableClear(const Table& table) {
  return table.mPlayerCards.empty() && table.mAICards.empty() && table.mCribCards.empty() &&
         table.mPlayerPegCards.empty() && table.mAIPegCards.empty() && !table.mOpenCard;
}

template <class It>
bool sameCodes(It a, It aEnd, It b) {
  return std::equal(a, aEnd, b);
}

bool isOnePlace(unsigned places) { return places != 0 && (places & (places - 1)) == 0; }

// In the show a hand comes back through its laid cards, and the crib through the dealer's
// laid cards and hand; counted cards are dealt back to the deck.
bool isShowPlace(unsigned places) {
  switch (places) {
    case YOUR_LAID:
    case AI_LAID:
    case CRIB:
    case STARTER:
    case YOUR_HAND | YOUR_LAID:
    case AI_HAND | AI_LAID:
    case CRIB | YOUR_LAID | YOUR_HAND:
    case CRIB | AI_LAID | AI_HAND:
      return true;
    default:
      return false;
  }
}

// The places card objects are parented to, each once; kept off the heap, as it is made per check.
struct Anchors {
  std::array<SceneObject*, 7> mList{};
  std::size_t mCount = 0;
  SceneObject* const* begin() const { return mList.data(); }
  SceneObject* const* end() const { return mList.data() + mCount; }
};

Anchors anchorsOf(const Table& table) {
  Anchors anchors;
  for (SceneObject* anchor : {table.mPlayArea, table.mDealerArea, table.mCribPanel, table.mPegPanel,
                              table.mDeckPosition, table.mDeckTarget, table.mDeck ? table.mDeck->mDeckParent : nullptr}) {
    if (!anchor || std::find(anchors.begin(), anchors.end(), anchor) != anchors.end()) continue;
    anchors.mList[anchors.mCount++] = anchor;
  }
  return anchors;
}

}  // namespace

TableInvariants::Identity TableInvariants::identityOf(const Card& card) {
  return {card.mSymbol, card.mFaceValue, card.mDeck};
}

std::optional<std::string> TableInvariants::check(const GamePlayScript& table) {
  if (mTable.expired()) {
    *this = TableInvariants();
    mTable = table.owner().lifeGuard();
  }
  if (readsAsBefore(table)) return std::nullopt;
  if (auto broken = checkPile(table)) return broken;
  if (auto broken = checkScores(table)) return broken;
  if (auto broken = checkPlaces(table)) return broken;
  if (auto broken = checkSizes(table)) return broken;
  std::swap(mPassed, mReading);
  mPassedCodes.clear();
  if (table.mDeck)
    mPassedCodes.assign(table.mDeck->mDeck.begin(),
                        table.mDeck->mDeck.begin() + static_cast<std::ptrdiff_t>(codesRead(table)));
  mHasPassed = true;
  return std::nullopt;
}

bool TableInvariants::readsAsBefore(const GamePlayScript& table) {
  // Everything the checks below read: a field they come to read belongs here too.
  const CardObjects* const lists[] = {&table.mPlayerCards, &table.mAICards,    &table.mCribCards,
                                      &table.mPlayerPegCards, &table.mAIPegCards, &table.mPegObjects,
                                      &table.mCutToDealCards};
  const void* const singles[] = {table.mOpenCard,          table.mDeck,         table.mPlayerPickedCard,
                                 table.mDealerPickedCard,  table.mPlayArea,     table.mDealerArea,
                                 table.mCribPanel,         table.mPegPanel,     table.mDeckPosition,
                                 table.mDeckTarget,        table.mDeck ? table.mDeck->mDeckParent : nullptr};
  // Written in place into a buffer sized once: this runs after every step.
  std::size_t pointers = std::size(singles) + table.mPegCards.size();
  for (const CardObjects* list : lists) pointers += list->size();
  std::vector<const void*>& p = mReading.mPointers;
  p.resize(pointers);
  const void** at = p.data();
  auto* n = mReading.mNumbers.data();
  for (const CardObjects* list : lists) {
    *n++ = static_cast<std::int64_t>(list->size());
    at = std::copy(list->begin(), list->end(), at);
  }
  *n++ = static_cast<std::int64_t>(table.mPegCards.size());
  at = std::copy(table.mPegCards.begin(), table.mPegCards.end(), at);
  std::copy(std::begin(singles), std::end(singles), at);
  const std::int64_t numbers[] = {static_cast<std::int64_t>(table.owner().scene().shapeVersion()),
                                  table.mPegCount,
                                  table.mPlayerScore,
                                  table.mAIScore,
                                  table.mMatchWinner,
                                  static_cast<std::int64_t>(table.mGameState),
                                  table.isCribConfirmed(),
                                  table.mDeck ? table.mDeck->mDeckTopPtr : -1,
                                  table.mDeck ? static_cast<std::int64_t>(table.mDeck->mDeck.size()) : -1};
  static_assert(std::size(lists) + 1 + std::size(numbers) == std::tuple_size_v<decltype(Reading::mNumbers)>);
  std::copy(std::begin(numbers), std::end(numbers), n);
  if (!mHasPassed || !(mReading == mPassed)) return false;
  const std::size_t read = codesRead(table);
  return read == mPassedCodes.size() &&
         (!table.mDeck || sameCodes(mPassedCodes.cbegin(), mPassedCodes.cend(), table.mDeck->mDeck.cbegin()));
}

// The checks read the codes dealt so far, and the first (which tells a new pack).
std::size_t TableInvariants::codesRead(const GamePlayScript& table) {
  if (!table.mDeck) return 0;
  const auto dealt = static_cast<std::size_t>(std::max(table.mDeck->mDeckTopPtr, 1));
  return std::min(dealt, table.mDeck->mDeck.size());
}

std::optional<std::string> TableInvariants::checkPile(const GamePlayScript& table) const {
  if (table.mPegCards.size() != table.mPegObjects.size())
    return "the pile holds " + std::to_string(table.mPegCards.size()) + " records but " +
           std::to_string(table.mPegObjects.size()) + " card objects";
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < table.mPegCards.size(); ++i) {
    const Card* record = table.mPegCards[i];
    if (cardRecord(table.mPegObjects[i]) != record)
      return "the pile's record " + std::to_string(i) + " (" + cardText(record) + ") is not its object's";
    sum += record->mValue;
  }
  if (sum != table.mPegCount)
    return "the count is " + std::to_string(table.mPegCount) + " but the pile adds up to " + std::to_string(sum);
  if (table.mPegCount > Table::THIRTYONE) return "the count passed 31: " + std::to_string(table.mPegCount);
  return std::nullopt;
}

std::optional<std::string> TableInvariants::checkScores(const GamePlayScript& table) {
  if (table.mPlayerScore < mPlayerScore || table.mAIScore < mAIScore)
    return "a score fell: " + std::to_string(mPlayerScore) + "-" + std::to_string(mAIScore) + " to " +
           std::to_string(table.mPlayerScore) + "-" + std::to_string(table.mAIScore);
  const bool youThere = mPlayerScore < Table::WINNING_SCORE && table.mPlayerScore >= Table::WINNING_SCORE;
  const bool aiThere = mAIScore < Table::WINNING_SCORE && table.mAIScore >= Table::WINNING_SCORE;
  if (mFirstSeenAtTarget == Table::NONE && (youThere || aiThere)) {
    mFirstSeenAtTarget = youThere ? Table::YOU : Table::AI;
    mBothSeenAtOnce = youThere && aiThere;
  }
  mPlayerScore = table.mPlayerScore;
  mAIScore = table.mAIScore;

  if (table.mMatchWinner == Table::NONE) return std::nullopt;
  const std::int32_t winnerScore = table.mMatchWinner == Table::YOU ? table.mPlayerScore : table.mAIScore;
  if (winnerScore < Table::WINNING_SCORE)
    return "the winner " + sideName(table.mMatchWinner) + " has only " + std::to_string(winnerScore);
  if (!mBothSeenAtOnce && mFirstSeenAtTarget != table.mMatchWinner)
    return "the winner is " + sideName(table.mMatchWinner) + " but " + sideName(mFirstSeenAtTarget) +
           " reached 121 first";
  return std::nullopt;
}

bool TableInvariants::isStale(const SceneObject* card) const {
  if (mStale.empty()) return false;
  const auto it = mStale.find(card);
  if (it == mStale.end()) return false;
  const std::weak_ptr<const void> guard = card->lifeGuard();
  // Same address, same life: the very object marked. Otherwise a new object took its place.
  return !it->second.expired() && !it->second.owner_before(guard) && !guard.owner_before(it->second);
}

// A new pack starts a new hand: every card object still lying about that no list of the hand
// holds belongs to an earlier one (the hand's first cards may already be dealt when this runs).
// Only the cut may outlive its hand; any other such object was never destroyed.
std::optional<std::string> TableInvariants::notePack(const GamePlayScript& table) {
  if (!table.mDeck) return std::nullopt;
  const std::int32_t top = table.mDeck->mDeckTopPtr;
  const std::string first = table.mDeck->mDeck.empty() ? std::string() : table.mDeck->mDeck.front();
  const bool newPack = mDeckTop >= 0 && (top < mDeckTop || first != mFirstCode);
  mDeckTop = top;
  mFirstCode = first;
  if (!newPack) return std::nullopt;
  for (auto it = mStale.begin(); it != mStale.end();) it = it->second.expired() ? mStale.erase(it) : std::next(it);
  auto isIn = [](const CardObjects& list, const SceneObject* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
  };
  auto listed = [&](const SceneObject* card) {
    for (const CardObjects* list : {&table.mPlayerCards, &table.mAICards, &table.mCribCards, &table.mPlayerPegCards,
                                    &table.mAIPegCards})
      if (isIn(*list, card)) return true;
    return card == table.mOpenCard;
  };
  auto isOfTheCut = [&](const SceneObject* card) {
    return card == table.mPlayerPickedCard || card == table.mDealerPickedCard || isIn(table.mCutToDealCards, card);
  };
  for (SceneObject* anchor : anchorsOf(table))
    for (SceneObject* child : anchor->children()) {
      if (!cardRecord(child) || child->isDestroyed() || listed(child) || isStale(child)) continue;
      if (!isOfTheCut(child)) return cardText(cardRecord(child)) + " of an earlier hand was never destroyed";
      mStale[child] = child->lifeGuard();
    }
  return std::nullopt;
}

std::optional<std::string> TableInvariants::checkPlaces(const GamePlayScript& table) {
  if (auto leaked = notePack(table)) return leaked;
  if (!table.mDeck || table.mGameState == GameState::PICKMODE) return std::nullopt;
  // Between the end of a hand and the next deal the table is clear and the pack is the old one.
  if (isTableClear(table)) return std::nullopt;

  // A flat table in place of a map (this runs after most steps), walked in the map's order.
  std::vector<std::pair<const SceneObject*, unsigned>>& places = mPlaces;
  places.clear();
  auto placeOf = [&places](const SceneObject* card) -> unsigned& {
    for (auto& [object, where] : places)
      if (object == card) return where;
    return places.emplace_back(card, 0u).second;
  };
  const std::pair<const CardObjects*, Place> lists[] = {
      {&table.mPlayerCards, YOUR_HAND}, {&table.mAICards, AI_HAND},        {&table.mCribCards, CRIB},
      {&table.mPlayerPegCards, YOUR_LAID}, {&table.mAIPegCards, AI_LAID}};
  for (const auto& [list, place] : lists) {
    for (const SceneObject* card : *list) {
      if (!card || card->isDestroyed()) return placeNames(place) + " holds a destroyed card object";
      if (isStale(card)) return placeNames(place) + " holds " + cardText(cardRecord(card)) + " of an earlier pack";
      unsigned& where = placeOf(card);
      if (where & place) return placeNames(place) + " holds " + cardText(cardRecord(card)) + " twice";
      where |= place;
    }
  }
  if (table.mOpenCard) placeOf(table.mOpenCard) |= STARTER;
  for (SceneObject* anchor : anchorsOf(table))
    for (std::size_t i = 0; i < anchor->childCount(); ++i) {
      const SceneObject* child = anchor->childAt(i);
      if (cardRecord(child) && !child->isDestroyed() && !isStale(child)) placeOf(child);
    }

  // In the show the last count's pile stays while its cards go back to the deck.
  const bool show = table.mGameState == GameState::SHOWMODE;
  for (const SceneObject* card : table.mPegObjects)
    if (!show && !(placeOf(card) & (YOUR_LAID | AI_LAID)))
      return "the pile's " + cardText(cardRecord(card)) + " is not among the laid cards";

  std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
    return std::less<const SceneObject*>()(a.first, b.first);
  });
  std::vector<Identity>& identities = mIdentities;
  identities.clear();
  auto isKnown = [&identities](const Identity& id) {
    return std::find(identities.begin(), identities.end(), id) != identities.end();
  };
  for (const auto& [card, where] : places) {
    const Card* record = cardRecord(card);
    const bool dealtBack = where == 0 && show && card->parent() == table.mDeckPosition;
    if (!dealtBack && !(show ? isShowPlace(where) : isOnePlace(where)))
      return cardText(record) + " is in " + placeNames(where) + " in " + std::string(gameStateName(table.mGameState));
    if (isKnown(identityOf(*record))) return "two card objects are " + cardText(record);
    identities.push_back(identityOf(*record));
  }

  // Every code handed out so far has its object in one place; the rest are in the deck.
  const std::vector<std::string>& codes = table.mDeck->mDeck;
  const auto dealt = static_cast<std::size_t>(table.mDeck->mDeckTopPtr);
  if (dealt != identities.size())
    return std::to_string(dealt) + " cards are dealt from the pack but " + std::to_string(identities.size()) +
           " lie on the table";
  // Only the codes dealt so far are read, and the first hands' for who was dealt what.
  const std::size_t used = std::min(codes.size(), std::max(dealt, DEALT_CARDS));
  if (used != mParsedCodes.size() || !sameCodes(codes.cbegin(), codes.cbegin() + static_cast<std::ptrdiff_t>(used),
                                                  mParsedCodes.cbegin())) {
    // Parsed once per pack.
    mParsedCodes.assign(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(used));
    mParsedCards.clear();
    for (const std::string& code : mParsedCodes) mParsedCards.push_back(parsedCode(code));
  }
  for (std::size_t i = 0; i < dealt && i < codes.size(); ++i) {
    const std::optional<Card>& card = mParsedCards[i];
    if (card && !isKnown(identityOf(*card))) return "the dealt card " + cardText(&*card) + " is nowhere";
  }
  return std::nullopt;
}

const std::optional<Card>& TableInvariants::parsedCode(const std::string& code) {
  if (mCodeCards.size() > KEPT_CODES) mCodeCards.clear();
  auto it = mCodeCards.find(code);
  if (it == mCodeCards.end()) it = mCodeCards.emplace(code, cardFromCode(code)).first;
  return it->second;
}

std::int32_t TableInvariants::dealtTo(const SceneObject* card) const {
  const Card* record = cardRecord(card);
  if (!record) return Table::NONE;
  const std::size_t dealt = std::min(mParsedCards.size(), DEALT_CARDS);
  for (std::size_t i = 0; i < dealt; ++i)
    if (mParsedCards[i] && identityOf(*mParsedCards[i]) == identityOf(*record)) return i % 2 == 0 ? Table::YOU : Table::AI;
  return Table::NONE;
}

std::optional<std::string> TableInvariants::checkSizes(const GamePlayScript& table) const {
  const GameState phase = table.mGameState;
  if (!table.mDeck || phase == GameState::PICKMODE || isTableClear(table)) return std::nullopt;
  // Words are made only for a broken rule: a check that passes allocates nothing.
  auto in = [phase] { return " in " + std::string(gameStateName(phase)); };
  auto cards = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " card" : " cards"); };
  const std::size_t yours = table.mPlayerCards.size(), ais = table.mAICards.size();
  const std::size_t yoursLaid = table.mPlayerPegCards.size(), aisLaid = table.mAIPegCards.size();
  const std::size_t crib = table.mCribCards.size();

  switch (phase) {
    case GameState::CRIBMODE:
      if (!table.isCribConfirmed()) {
        if (crib > THROWN_EACH) return "the crib holds " + cards(crib) + " before the confirmation";
        break;
      }
      if (yours != HAND_CARDS) return "your hand holds " + cards(yours) + " after the confirmation, not 4";
      if (crib < THROWN_EACH || crib > CRIB_CARDS)
        return "the crib holds " + cards(crib) + " after the confirmation";
      if (ais + (crib - THROWN_EACH) != DEALT_CARDS / 2)
        return "the AI's hand holds " + cards(ais) + " with " + cards(crib - THROWN_EACH) +
               " thrown after the confirmation: not 6";
      break;
    case GameState::PEGMODE:
      if (yours + yoursLaid != HAND_CARDS)
        return "your cards held and laid make " + std::to_string(yours + yoursLaid) + in() + ", not 4";
      if (ais + aisLaid != HAND_CARDS)
        return "the AI's cards held and laid make " + std::to_string(ais + aisLaid) + in() + ", not 4";
      if (crib != CRIB_CARDS) return "the crib holds " + cards(crib) + in() + ", not 4";
      break;
    case GameState::SHOWMODE:
      // The laid cards come back as the hands (empty until then); the crib follows as the
      // dealer's hand.
      if (crib != CRIB_CARDS) return "the crib holds " + cards(crib) + in() + ", not 4";
      if (yoursLaid != HAND_CARDS) return "your laid cards are " + std::to_string(yoursLaid) + in() + ", not 4";
      if (aisLaid != HAND_CARDS) return "the AI's laid cards are " + std::to_string(aisLaid) + in() + ", not 4";
      if (yours != 0 && yours != HAND_CARDS) return "your hand holds " + cards(yours) + in() + ", not 4";
      if (ais != 0 && ais != HAND_CARDS) return "the AI's hand holds " + cards(ais) + in() + ", not 4";
      if (!table.mOpenCard) return std::string("there is no starter") + in();
      return std::nullopt;  // the dealer's laid cards are the crib now: sides are mixed
    case GameState::PICKMODE:
      return std::nullopt;
  }

  // Who threw or holds what, by the deal: the player's throws come first in the crib.
  for (std::size_t i = 0; i < crib; ++i) {
    const std::int32_t want = i < THROWN_EACH ? Table::YOU : Table::AI;
    const std::int32_t from = dealtTo(table.mCribCards[i]);
    if (from != want)
      return "the crib's card " + std::to_string(i + 1) + " (" + cardText(cardRecord(table.mCribCards[i])) +
             ") was dealt to " + sideName(from) + in();
  }
  const std::pair<const CardObjects*, std::int32_t> sides[] = {{&table.mPlayerCards, Table::YOU},
                                                               {&table.mPlayerPegCards, Table::YOU},
                                                               {&table.mAICards, Table::AI},
                                                               {&table.mAIPegCards, Table::AI}};
  for (const auto& [list, side] : sides)
    for (const SceneObject* card : *list)
      if (const std::int32_t from = dealtTo(card); from != side)
        return sideName(side) + " holds " + cardText(cardRecord(card)) + ", dealt to " + sideName(from) + in();
  return std::nullopt;
}

}  // namespace ft
