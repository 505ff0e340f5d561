// The table's invariants after every step: cards in one place each, the count, scores, the winner.
#include "sim/table_invariants.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "cards/card_code.h"
#include "cards/card_component.h"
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


// Codes are a few characters ("10,d, 0"), compared after every step: two words apiece.
bool sameCode(const std::string& a, const std::string& b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 4 || n > 8) return a == b;
  std::uint32_t a0 = 0, b0 = 0, a1 = 0, b1 = 0;
  std::memcpy(&a0, a.data(), 4);
  std::memcpy(&b0, b.data(), 4);
  std::memcpy(&a1, a.data() + n - 4, 4);
  std::memcpy(&b1, b.data() + n - 4, 4);
  return a0 == b0 && a1 == b1;
}

// cardRecord, without the call: the quick test asks it of every card on the table.
const Card* recordOf(const SceneObject* object) {
  const CardComponent* view = object->get<CardComponent>();
  return view ? &view->mCard : nullptr;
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

// Where each number lies in a reading; its pointers are the six lists' runs in listsOf's
// order, the pile's records, then singlesOf's. The scores and the winner, last, are read by
// checkScores alone.
enum ReadingAt : std::size_t {
  SHAPE_AT,
  PEG_COUNT_AT,
  STATE_AT,
  CONFIRMED_AT,
  DECK_TOP_AT,
  DECK_SIZE_AT,
  LIST_SIZES_AT,  // six
  PILE_SIZE_AT = LIST_SIZES_AT + 6,
  PLAYER_SCORE_AT,
  AI_SCORE_AT,
  WINNER_AT,
  NUMBERS_READ
};
using Numbers = std::array<std::int64_t, NUMBERS_READ>;

using Lists = std::array<const CardObjects*, 6>;
inline Lists listsOf(const Table& table) {
  return {&table.mPlayerCards, &table.mAICards, &table.mCribCards, &table.mPlayerPegCards, &table.mAIPegCards,
          &table.mPegObjects};
}

using Singles = std::array<const void*, 9>;
inline Singles singlesOf(const Table& table) {
  return {table.mOpenCard,  table.mDeck,         table.mPlayArea,   table.mDealerArea,
          table.mCribPanel, table.mPegPanel,     table.mDeckPosition, table.mDeckTarget,
          table.mDeck ? table.mDeck->mDeckParent : nullptr};
}

inline std::int64_t deckTop(const Table& table) { return table.mDeck ? table.mDeck->mDeckTopPtr : -1; }
inline std::int64_t deckSize(const Table& table) {
  return table.mDeck ? static_cast<std::int64_t>(table.mDeck->mDeck.size()) : -1;
}
inline std::int64_t sizeOf(std::size_t n) { return static_cast<std::int64_t>(n); }
inline std::uint64_t differs(std::int64_t n, std::int64_t kept) {
  return static_cast<std::uint64_t>(n) ^ static_cast<std::uint64_t>(kept);
}

// Every number the checks read, each in its place: the one list the comparison with the kept
// reading and the keeping share.
inline void numbersOf(const Table& table, const Lists& lists, Numbers& n) {
  n[SHAPE_AT] = static_cast<std::int64_t>(table.owner().scene().shapeVersion());
  n[PEG_COUNT_AT] = table.mPegCount;
  n[STATE_AT] = static_cast<std::int64_t>(table.mGameState);
  n[CONFIRMED_AT] = table.isCribConfirmed();
  n[DECK_TOP_AT] = deckTop(table);
  n[DECK_SIZE_AT] = deckSize(table);
  for (std::size_t l = 0; l < lists.size(); ++l) n[LIST_SIZES_AT + l] = sizeOf(lists[l]->size());
  n[PILE_SIZE_AT] = sizeOf(table.mPegCards.size());
  n[PLAYER_SCORE_AT] = table.mPlayerScore;
  n[AI_SCORE_AT] = table.mAIScore;
  n[WINNER_AT] = table.mMatchWinner;
}

}  // namespace

inline std::optional<unsigned> TableInvariants::identityKey(const Card& card) {
  const auto suit = static_cast<std::int32_t>(card.mSymbol);
  if (suit < 0 || suit >= 8 || card.mFaceValue < 0 || card.mFaceValue >= 16 || card.mDeck < 0 || card.mDeck >= 4)
    return std::nullopt;
  return (static_cast<unsigned>(card.mDeck) * 8 + static_cast<unsigned>(suit)) * 16 + static_cast<unsigned>(card.mFaceValue);
}

TableInvariants::Identity TableInvariants::identityOf(const Card& card) {
  return {card.mSymbol, card.mFaceValue, card.mDeck};
}

inline std::size_t TableInvariants::staleBit(const SceneObject* card) {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(card));
  return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 56) % STALE_BITS;
}

void TableInvariants::markStale(const SceneObject* card) {
  const std::size_t bit = staleBit(card);
  mStaleFilter[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

inline bool TableInvariants::isStale(const SceneObject* card) const {
  if (mStale.empty()) return false;
  // Most objects asked about are of the hand: the filter rules them out before the map's search.
  const std::size_t bit = staleBit(card);
  return ((mStaleFilter[bit / 64] >> (bit % 64)) & 1u) && isMarkedStale(card);
}

bool TableInvariants::isMarkedStale(const SceneObject* card) const {
  const auto it = mStale.find(card);
  if (it == mStale.end()) return false;
  const std::weak_ptr<const void> guard = card->lifeGuard();
  // Same address, same life: the very object marked. Otherwise a new object took its place.
  return !it->second.expired() && !it->second.owner_before(guard) && !guard.owner_before(it->second);
}

// The checks read the codes dealt so far, the first hands' (who was dealt what), and the first
// (which tells a new pack).
inline std::size_t TableInvariants::codesUsed(const GamePlayScript& table) {
  if (!table.mDeck) return 0;
  const auto dealt = static_cast<std::size_t>(table.mDeck->mDeckTopPtr);
  return std::min(table.mDeck->mDeck.size(), std::max(dealt, DEALT_CARDS));
}

inline void TableInvariants::noteCodes(const GamePlayScript& table) {
  const std::size_t used = codesUsed(table);
  if (used == mCodes.size() && used != 0 && mCodeBytesExact && table.mDeck->mDeck.data() == mCodeBytesOf &&
      std::memcmp(static_cast<const void*>(mCodeBytesOf), mCodeBytes.data(), used * sizeof(std::string)) == 0)
    return;
  noteChangedCodes(table, used);
}

void TableInvariants::noteChangedCodes(const GamePlayScript& table, std::size_t used) {
  if (used == mCodes.size()) {
    if (used == 0) return;
    const std::string* codes = table.mDeck->mDeck.data();
    if (std::equal(mCodes.begin(), mCodes.end(), codes, sameCode)) {
      keepCodeBytes(codes, used);
      return;
    }
  }
  mCodes.clear();
  if (table.mDeck) {
    mCodes.assign(table.mDeck->mDeck.begin(), table.mDeck->mDeck.begin() + static_cast<std::ptrdiff_t>(used));
    keepCodeBytes(table.mDeck->mDeck.data(), used);
  }
  ++mCodesVersion;
}

std::optional<std::string> TableInvariants::check(const GamePlayScript& table) {
  if (mTable.expired()) {
    const bool crossCheck = mCrossCheck;
    *this = TableInvariants();
    mCrossCheck = crossCheck;
    mTable = table.owner().lifeGuard();
  }
  noteCodes(table);
  const Likeness likeness = readsAsBefore(table);
  if (likeness == Likeness::SAME && !mCrossCheck) return std::nullopt;
  // Past a broken rule the checks' own state (the deck's top, the stale objects) may be of a
  // later table than the kept reading's.
  const bool scoresAlone = likeness == Likeness::SCORES_ALONE && mLastPassed;
  std::optional<std::string> broken = checkAll(table, scoresAlone);
  if (likeness == Likeness::SAME && broken) broken = "the table reads as at the last check that passed, but " + *broken;
  mLastPassed = !broken;
  if (!broken) rememberReading(table, likeness == Likeness::SCORES_ALONE);
  return broken;
}

std::optional<std::string> TableInvariants::checkAll(const GamePlayScript& table, bool scoresAlone) {
  // Only the scores (and the winner) differ from the last check, which passed: the other
  // checks read none of them, and read the rest as that check did, so they pass again.
  if (scoresAlone && !mCrossCheck) return checkScores(table);
  auto others = [scoresAlone](std::optional<std::string> broken) {
    if (broken && scoresAlone) broken = "only the scores moved since the last check, which passed, but " + *broken;
    return broken;
  };
  if (auto broken = checkPile(table)) return others(std::move(broken));
  if (auto broken = checkScores(table)) return broken;
  if (auto broken = checkPlaces(table)) return others(std::move(broken));
  return others(checkSizes(table));
}

// Everything the checks read: the numbers by numbersOf, the pointers by listsOf and singlesOf.
// The cut (its cards and the two picks) is read only at a new pack, which the deck's top and
// codes tell: a table that reads the same otherwise finds no new pack, and reads no cut.
TableInvariants::Likeness TableInvariants::readsAsBefore(const GamePlayScript& table) {
  static_assert(NUMBERS_READ == std::tuple_size_v<decltype(Reading::mNumbers)>);
  if (!mHasPassed || mCodesVersion != mPassedCodesVersion) return Likeness::OTHER;
  // Compared where they lie, against the kept reading: the numbers and sizes first, all at
  // once; only where every size is as kept does each run lie where it was kept.
  const std::int64_t* kept = mPassed.mNumbers.data();
  const Lists lists = listsOf(table);
  Numbers now;
  numbersOf(table, lists, now);
  std::uint64_t diff = 0;
  for (std::size_t i = 0; i < PLAYER_SCORE_AT; ++i) diff |= differs(now[i], kept[i]);
  if (diff != 0) return Likeness::OTHER;
  // Runs are short: memcmp beats a loop made for long ones.
  const void* const* pointers = mPassed.mPointers.data();
  for (const CardObjects* list : lists) {
    const std::size_t n = list->size();
    if (n && std::memcmp(static_cast<const void*>(list->data()), pointers, n * sizeof(void*)) != 0) return Likeness::OTHER;
    pointers += n;
  }
  if (const std::size_t n = table.mPegCards.size();
      n && std::memcmp(static_cast<const void*>(table.mPegCards.data()), pointers, n * sizeof(void*)) != 0)
    return Likeness::OTHER;
  pointers += table.mPegCards.size();
  const Singles singles = singlesOf(table);
  std::uintptr_t pointerDiff = 0;
  for (std::size_t i = 0; i < singles.size(); ++i)
    pointerDiff |= reinterpret_cast<std::uintptr_t>(singles[i]) ^ reinterpret_cast<std::uintptr_t>(pointers[i]);
  if (pointerDiff != 0) return Likeness::OTHER;
  std::uint64_t scoreDiff = 0;
  for (std::size_t i = PLAYER_SCORE_AT; i < NUMBERS_READ; ++i) scoreDiff |= differs(now[i], kept[i]);
  return scoreDiff == 0 ? Likeness::SAME : Likeness::SCORES_ALONE;
}

void TableInvariants::rememberReading(const GamePlayScript& table, bool scoresAlone) {
  const Lists lists = listsOf(table);
  Numbers now;
  numbersOf(table, lists, now);
  // With the scores alone moved, the rest and the codes' version are the kept ones.
  const std::size_t from = scoresAlone ? std::size_t{PLAYER_SCORE_AT} : 0;
  std::copy(now.begin() + static_cast<std::ptrdiff_t>(from), now.end(),
            mPassed.mNumbers.begin() + static_cast<std::ptrdiff_t>(from));
  if (scoresAlone) return;
  const Singles singles = singlesOf(table);
  std::size_t count = table.mPegCards.size() + singles.size();
  for (const CardObjects* list : lists) count += list->size();
  // Grown, never shrunk: no allocation once the readings are warm.
  if (mPassed.mPointers.size() < count) mPassed.mPointers.resize(count);
  const void** pointers = mPassed.mPointers.data();
  auto keep = [&pointers](const void* run, std::size_t n) {
    if (n) std::memcpy(static_cast<void*>(pointers), run, n * sizeof(void*));
    pointers += n;
  };
  for (const CardObjects* list : lists) keep(list->data(), list->size());
  keep(table.mPegCards.data(), table.mPegCards.size());
  keep(singles.data(), singles.size());
  mPassedCodesVersion = mCodesVersion;
  mHasPassed = true;
}

void TableInvariants::keepCodeBytes(const std::string* codes, std::size_t used) {
  // A short code lies wholly inside its string object, so the object's bytes at the same
  // address say it is unchanged; a code on the heap could change behind its pointer, and then
  // the codes are always compared as text.
  mCodeBytesOf = codes;
  mCodeBytes.resize(used * sizeof(std::string));
  std::memcpy(mCodeBytes.data(), static_cast<const void*>(codes), mCodeBytes.size());
  mCodeBytesExact = std::all_of(codes, codes + used, [](const std::string& code) {
    const auto* object = reinterpret_cast<const char*>(&code);
    return code.data() >= object && code.data() + code.size() < object + sizeof(std::string);
  });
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

// A new pack starts a new hand: every card object still lying about that no list of the hand
// holds belongs to an earlier one (the hand's first cards may already be dealt when this runs).
// Only the cut may outlive its hand; any other such object was never destroyed.
std::optional<std::string> TableInvariants::notePack(const GamePlayScript& table) {
  if (!table.mDeck) return std::nullopt;
  const std::int32_t top = table.mDeck->mDeckTopPtr;
  const std::vector<std::string>& codes = table.mDeck->mDeck;
  const bool sameFirst = codes.empty() ? mFirstCode.empty() : sameCode(codes.front(), mFirstCode);
  const bool newPack = mDeckTop >= 0 && (top < mDeckTop || !sameFirst);
  mDeckTop = top;
  if (!sameFirst) mFirstCode = codes.empty() ? std::string() : codes.front();
  if (!newPack) return std::nullopt;
  ++mStaleGeneration;
  for (auto it = mStale.begin(); it != mStale.end();) it = it->second.expired() ? mStale.erase(it) : std::next(it);
  mStaleFilter.fill(0);
  for (const auto& kept : mStale) markStale(kept.first);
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
      markStale(child);
    }
  return std::nullopt;
}

std::optional<std::string> TableInvariants::checkPlaces(const GamePlayScript& table) {
  if (auto leaked = notePack(table)) return leaked;
  if (!table.mDeck || table.mGameState == GameState::PICKMODE) return std::nullopt;
  // Between the end of a hand and the next deal the table is clear and the pack is the old one.
  if (isTableClear(table)) return std::nullopt;
  parseDealtCodes();
  const bool hold = placesHold(table);
  if (hold && !mCrossCheck) return std::nullopt;
  std::optional<std::string> broken = placesBroken(table);
  if (hold && broken) return "the quick test of the places passed, but " + *broken;
  return broken;
}

void TableInvariants::parseDealtCodes() {
  // Parsed once per pack.
  if (mParsedVersion == mCodesVersion) return;
  mParsedVersion = mCodesVersion;
  mParsedCards.clear();
  for (const std::string& code : mCodes) mParsedCards.push_back(parsedCode(code));
  mDealtSide.fill(0);
  for (std::size_t i = 0; i < std::min(mParsedCards.size(), DEALT_CARDS); ++i) {
    const std::optional<unsigned> key = mParsedCards[i] ? identityKey(*mParsedCards[i]) : std::nullopt;
    if (key && mDealtSide[*key] == 0) mDealtSide[*key] = static_cast<std::int8_t>(1 + (i % 2 == 0 ? Table::YOU : Table::AI));
  }
}

inline std::size_t TableInvariants::factSlot(const SceneObject* object) const {
  static_assert(FACT_SLOTS == 256, "the hash below takes eight bits");
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
  std::size_t i = static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 56);
  while (mFacts[i].mEpoch == mFactsEpoch && mFacts[i].mObject != object) i = (i + 1) % FACT_SLOTS;
  return i;
}

inline bool TableInvariants::holds(const Fact& fact) const {
  return fact.mObject->transformStamp() == fact.mTransformStamp && fact.mObject->componentCount() == fact.mComponents &&
         fact.mStaleGeneration == mStaleGeneration;
}

inline TableInvariants::Fact* TableInvariants::factOf(const SceneObject* object) {
  Fact& fact = mFacts[factSlot(object)];
  if (fact.mEpoch == mFactsEpoch && holds(fact)) return &fact;
  return readFact(fact, object);
}

TableInvariants::Fact* TableInvariants::readFact(Fact& fact, const SceneObject* object) {
  if (fact.mEpoch != mFactsEpoch) {
    if (mFactsCount == MOST_FACTS) {
      mFactsFull = true;
      return nullptr;
    }
    ++mFactsCount;
    fact = Fact{};
    fact.mObject = object;
    fact.mEpoch = mFactsEpoch;
  }
  const Card* record = recordOf(object);
  const std::optional<unsigned> key = record ? identityKey(*record) : std::nullopt;
  fact.mRecord = record;
  fact.mKey = static_cast<std::int16_t>(key ? static_cast<int>(*key) : -1);
  fact.mTransformStamp = object->transformStamp();
  fact.mComponents = object->componentCount();
  fact.mStaleGeneration = mStaleGeneration;
  fact.mStale = isStale(object);
  return &fact;
}

void TableInvariants::noteOnTable(const GamePlayScript& table) {
  const std::array<const SceneObject*, 7> fields = {table.mPlayArea,    table.mDealerArea,   table.mCribPanel,
                                                    table.mPegPanel,    table.mDeckPosition, table.mDeckTarget,
                                                    table.mDeck ? table.mDeck->mDeckParent : nullptr};
  const bool anchorsMoved = fields != mAnchorFields;
  if (anchorsMoved) {
    const Anchors anchors = anchorsOf(table);
    mAnchorFields = fields;
    mAnchorCount = anchors.mCount;
    std::copy(anchors.begin(), anchors.end(), mAnchors.begin());
  }
  if (mFactsCount > FACTS_KEPT || mFactsFull) {
    if (++mFactsEpoch == 0) {
      for (Fact& fact : mFacts) fact.mEpoch = 0;
      mFactsEpoch = 1;
    }
    mFactsCount = 0;
    mFactsFull = false;
  }
  const std::uint64_t shape = table.owner().scene().shapeVersion();
  if (!anchorsMoved && mOnTableEpoch == mFactsEpoch && shape == mOnTableShape &&
      mStaleGeneration == mOnTableStaleGeneration)
    return;
  if (++mOnTableBuild == 0) {
    for (Fact& fact : mFacts) fact.mOnTable = 0;
    mOnTableBuild = 1;
  }
  mOnTableEpoch = mFactsEpoch;
  mOnTableShape = shape;
  mOnTableStaleGeneration = mStaleGeneration;
  mOnTableCount = 0;
  mOnTableKeys.fill(0);
  mOnTableKeysUnique = true;
  for (std::size_t a = 0; a < mAnchorCount; ++a) {
    const SceneObject* anchor = mAnchors[a];
    for (std::size_t i = 0; i < anchor->childCount(); ++i) {
      const SceneObject* child = anchor->childAt(i);
      Fact* fact = factOf(child);
      if (!fact) {
        mOnTableEpoch = 0;  // found again at the next check
        return;
      }
      if (!fact->mRecord || child->isDestroyed() || fact->mStale) continue;
      fact->mOnTable = mOnTableBuild;
      mOnTableSlots[mOnTableCount++] = static_cast<std::uint16_t>(fact - mFacts.data());
      const int key = fact->mKey;
      if (key < 0 || ((mOnTableKeys[key / 64] >> (key % 64)) & 1u)) {
        mOnTableKeysUnique = false;
        continue;
      }
      mOnTableKeys[key / 64] |= std::uint64_t{1} << (key % 64);
    }
  }
}

void TableInvariants::noteDealtKeys(std::size_t dealt) {
  if (mDealtKeysVersion == mParsedVersion && mDealtKeysCount == dealt) return;
  mDealtKeysVersion = mParsedVersion;
  mDealtKeysCount = dealt;
  mDealtKeys.fill(0);
  mDealtKeysAll = true;
  for (std::size_t i = 0; i < dealt; ++i) {
    const std::optional<Card>& card = mParsedCards[i];
    if (!card) continue;
    const std::optional<unsigned> key = identityKey(*card);
    if (!key) {
      mDealtKeysAll = false;
      return;
    }
    mDealtKeys[*key / 64] |= std::uint64_t{1} << (*key % 64);
  }
}

// The rules of placesBroken, asked only whether they all hold. The card objects below the
// anchors and their facts are kept while the scene keeps its shape: a check after a step that
// only moved cards between the lists reads the lists alone.
bool TableInvariants::placesHold(const GamePlayScript& table) {
  noteOnTable(table);
  if (mFactsFull || !mOnTableKeysUnique) return false;
  if (++mCheckStamp == 0) {
    for (Fact& fact : mFacts) fact.mCheck = 0;
    mCheckStamp = 1;
  }
  std::size_t extras = 0;
  auto place = [&](const SceneObject* card) -> Fact* {
    Fact* fact = factOf(card);
    if (!fact) return nullptr;
    if (fact->mCheck != mCheckStamp) {
      fact->mCheck = mCheckStamp;
      fact->mPlaces = 0;
      if (fact->mOnTable != mOnTableBuild) mExtras[extras++] = static_cast<std::uint16_t>(fact - mFacts.data());
    }
    return fact;
  };
  const std::pair<const CardObjects*, Place> lists[] = {
      {&table.mPlayerCards, YOUR_HAND}, {&table.mAICards, AI_HAND},        {&table.mCribCards, CRIB},
      {&table.mPlayerPegCards, YOUR_LAID}, {&table.mAIPegCards, AI_LAID}};
  for (const auto& [list, where] : lists)
    for (const SceneObject* card : *list) {
      if (!card || card->isDestroyed()) return false;
      Fact* fact = place(card);
      if (!fact || fact->mStale || (fact->mPlaces & where)) return false;
      fact->mPlaces |= where;
    }
  if (table.mOpenCard) {
    Fact* fact = place(table.mOpenCard);
    if (!fact) return false;
    fact->mPlaces |= STARTER;
  }

  const bool show = table.mGameState == GameState::SHOWMODE;
  if (!show)
    for (const SceneObject* card : table.mPegObjects) {
      const Fact& fact = mFacts[factSlot(card)];
      if (fact.mEpoch != mFactsEpoch || fact.mCheck != mCheckStamp || !(fact.mPlaces & (YOUR_LAID | AI_LAID)))
        return false;
    }

  auto placed = [&](const Fact& fact) {
    const unsigned where = fact.mCheck == mCheckStamp ? fact.mPlaces : 0u;
    const bool dealtBack = where == 0 && show && fact.mObject->parent() == table.mDeckPosition;
    return dealtBack || (show ? isShowPlace(where) : isOnePlace(where));
  };
  for (std::size_t k = 0; k < mOnTableCount; ++k)
    if (!placed(mFacts[mOnTableSlots[k]])) return false;
  IdentitySet known = mOnTableKeys;
  for (std::size_t k = 0; k < extras; ++k) {
    const Fact& fact = mFacts[mExtras[k]];
    if (!fact.mRecord || !placed(fact)) return false;
    const int key = fact.mKey;
    if (key < 0 || ((known[key / 64] >> (key % 64)) & 1u)) return false;
    known[key / 64] |= std::uint64_t{1} << (key % 64);
  }

  const auto dealt = static_cast<std::size_t>(table.mDeck->mDeckTopPtr);
  if (dealt != mOnTableCount + extras) return false;
  noteDealtKeys(std::min(dealt, table.mDeck->mDeck.size()));
  if (!mDealtKeysAll) return false;
  for (std::size_t w = 0; w < known.size(); ++w)
    if (mDealtKeys[w] & ~known[w]) return false;
  return true;
}

std::optional<std::string> TableInvariants::placesBroken(const GamePlayScript& table) {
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

inline std::int32_t TableInvariants::dealtTo(const SceneObject* card) const {
  // The facts are the places' of this check, which came first.
  const Fact& fact = mFacts[factSlot(card)];
  if (fact.mEpoch == mFactsEpoch && fact.mKey >= 0 && holds(fact)) return mDealtSide[fact.mKey] - 1;
  return dealtToByRecord(card);
}

std::int32_t TableInvariants::dealtToByRecord(const SceneObject* card) const {
  const Card* record = cardRecord(card);
  if (!record) return Table::NONE;
  if (const std::optional<unsigned> key = identityKey(*record)) return mDealtSide[*key] - 1;
  // Outside the usual ranges no key was kept: the deal is searched in its order.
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
