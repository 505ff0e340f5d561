// The table's invariants, checked after every loop step of a headless run.
//
//   - every card of the hand's pack is in exactly one place: a hand, the crib, the laid cards
//     (the pile is part of them), the starter, or the deck (not dealt yet, or dealt back in the
//     show); in the show a hand is handed back through the laid cards, and the crib through the
//     dealer's hand;
//   - the count equals the pile's sum and never passes 31; the pile's records and objects are
//     in step;
//   - the sizes: until the confirmation the crib holds at most the player's two; from the
//     confirmation the player's hand holds four and the AI's hand and its throws make six, the
//     crib holding the player's two, then the AI's; in the play each side's cards held and laid
//     make four and the crib four; in the show the crib holds four, each side has laid four,
//     each hand is empty (before the laid cards come back) or four, and the starter is out, so
//     every count is of four cards and the starter; a hand holds only cards dealt to its side
//     until the show;
//   - scores never fall;
//   - a declared winner has 121 or more and is the side that got there first (as seen from
//     outside, step by step).
// The phase watchdog lives with the run (sim/match_run.h), which knows what is pending.
// A table that reads as at the last check that passed (the same lists, pile, scores, phase and
// dealt codes, and a scene whose tree has not changed shape) passes again without the walk; one
// that differs from it, the last check, in the scores alone takes the scores' check alone.
// Card records are taken as set with their objects.
// The places are first tried by a quick test that can only say they hold; when it cannot, the
// plain walk in the lists' order looks again and names the first broken rule. The quick test
// keeps what it read of each card object while the object keeps its transform stamp and its
// components, and the card objects below the anchors while the scene keeps its shape.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "platform/game_time.h"

namespace ft {

class GamePlayScript;
class SceneObject;

class TableInvariants {
 public:
  // The first broken invariant after this step, or none. A new table (a new match) starts
  // the checks afresh.
  std::optional<std::string> check(const GamePlayScript& table);
  // For tests of the checks themselves: every step takes the full check and the walk of the
  // places as well, and a quick test that passed what they fail is itself the broken rule.
  void crossCheck(bool on) { mCrossCheck = on; }

 private:
  // scoresAlone: the table reads as at the last check, which passed, but for the scores.
  std::optional<std::string> checkAll(const GamePlayScript& table, bool scoresAlone);
  bool mCrossCheck = false;
  std::optional<std::string> checkPile(const GamePlayScript& table) const;
  std::optional<std::string> checkPlaces(const GamePlayScript& table);
  std::optional<std::string> checkScores(const GamePlayScript& table);
  // Run after checkPlaces has passed: the pack's codes are parsed.
  std::optional<std::string> checkSizes(const GamePlayScript& table) const;
  // The side the deal gave a card to (the deal alternates, the player first), NONE for the
  // starter and the deck.
  std::int32_t dealtTo(const SceneObject* card) const;
  std::int32_t dealtToByRecord(const SceneObject* card) const;  // where no kept facts hold
  // At a new pack: the broken rule when a card object of an earlier hand outlived its hand.
  std::optional<std::string> notePack(const GamePlayScript& table);
  bool isStale(const SceneObject* card) const;
  bool isMarkedStale(const SceneObject* card) const;
  // A filter of the stale objects' addresses: every one kept in mStale has its bit set.
  static constexpr std::size_t STALE_BITS = 256;
  static std::size_t staleBit(const SceneObject* card);
  void markStale(const SceneObject* card);
  std::array<std::uint64_t, STALE_BITS / 64> mStaleFilter{};
  // How the table reads against the last passed check; compared in place, as this runs
  // after every step.
  enum class Likeness { SAME, SCORES_ALONE, OTHER };
  Likeness readsAsBefore(const GamePlayScript& table);
  // Keeps the table's reading as that of a passed check; scoresAlone: only the scores differ
  // from the kept one.
  void rememberReading(const GamePlayScript& table, bool scoresAlone);
  static std::size_t codesUsed(const GamePlayScript& table);
  // Keeps the codes the checks read, once a step: a new version when they changed.
  void noteCodes(const GamePlayScript& table);
  void noteChangedCodes(const GamePlayScript& table, std::size_t used);  // noteCodes past its quick test
  // The bytes of the codes' string objects as kept, the quick test of noteCodes; exact only
  // when every kept code lay inside its object.
  void keepCodeBytes(const std::string* codes, std::size_t used);
  std::vector<unsigned char> mCodeBytes;
  const std::string* mCodeBytesOf = nullptr;
  bool mCodeBytesExact = false;
  // The kept codes, parsed once per version.
  void parseDealtCodes();
  // True only when every card is in its place: a pointer table and a set of identities in
  // place of the walk's searches. False says only that the walk must look.
  bool placesHold(const GamePlayScript& table);
  // The walk in the lists' order, which names the first broken rule.
  std::optional<std::string> placesBroken(const GamePlayScript& table);

  // What the checks read, flattened: the numbers, then the pointers of the lists, the pile
  // and the anchors; the pack's codes apart.
  struct Reading {
    std::vector<const void*> mPointers;  // grown, never shrunk: the sizes tell how many are read
    std::array<std::int64_t, 16> mNumbers{};  // the numbers the checks read, each in its place
  };
  // Scratch of checkPlaces, kept so that a check allocates nothing.
  using Identity = std::tuple<CardSymbols, std::int32_t, std::int32_t>;
  // Suit, face value and deck number packed into a small number; none outside the usual ranges.
  static std::optional<unsigned> identityKey(const Card& card);
  static constexpr unsigned IDENTITY_KEYS = 8 * 16 * 4;
  using IdentitySet = std::array<std::uint64_t, IDENTITY_KEYS / 64>;
  // What the quick test reads of a card object, kept from check to check. It holds while the
  // object keeps its transform stamp and its count of components and the stale objects are the
  // same: a new object at a freed one's address, a kept one made again and a move to another
  // parent each take a new stamp, a component added raises the count, and the records are
  // taken as set with their objects. Whether it is destroyed, and its parent, are read afresh.
  struct Fact {
    const SceneObject* mObject = nullptr;
    const Card* mRecord = nullptr;
    std::uint64_t mTransformStamp = 0;
    std::size_t mComponents = 0;
    std::uint64_t mStaleGeneration = 0;
    std::uint32_t mEpoch = 0;    // the slot is in use when this is the table's epoch
    std::uint32_t mOnTable = 0;  // lies below an anchor, neither destroyed nor stale, when this is mOnTableBuild
    std::uint32_t mCheck = 0;    // the check that last placed it: mPlaces is of that check
    unsigned mPlaces = 0;
    std::int16_t mKey = -1;  // identityKey, or none
    bool mStale = false;
  };
  static constexpr std::size_t FACT_SLOTS = 256;
  static constexpr std::size_t MOST_FACTS = FACT_SLOTS / 2;  // more: the walk looks instead
  static constexpr std::size_t FACTS_KEPT = MOST_FACTS * 3 / 4;  // more at a check's start: all are forgotten
  // The card objects below the anchors, found again when the shape, the stale objects or the
  // anchors change; kept facts are read again only where they no longer hold.
  void noteOnTable(const GamePlayScript& table);
  // The object's facts as they stand, or none when the table is full.
  Fact* factOf(const SceneObject* object);
  Fact* readFact(Fact& fact, const SceneObject* object);  // factOf's reading, where the kept facts do not hold
  std::size_t factSlot(const SceneObject* object) const;  // the object's slot, or the empty one it would take
  bool holds(const Fact& fact) const;
  std::array<Fact, FACT_SLOTS> mFacts{};
  std::uint32_t mFactsEpoch = 1;
  std::size_t mFactsCount = 0;
  bool mFactsFull = false;
  // The anchors, each once, by the table's fields they come from.
  std::array<const SceneObject*, 7> mAnchorFields{};
  std::array<SceneObject*, 7> mAnchors{};
  std::size_t mAnchorCount = 0;
  // What the card objects below the anchors were found for.
  std::uint32_t mOnTableBuild = 0;
  std::uint64_t mOnTableShape = 0;
  std::uint64_t mOnTableStaleGeneration = 0;
  std::uint32_t mOnTableEpoch = 0;
  // Those card objects, as slots of mFacts, and their identities: unique and every one with a
  // key, or not.
  std::array<std::uint16_t, MOST_FACTS> mOnTableSlots{};
  std::size_t mOnTableCount = 0;
  IdentitySet mOnTableKeys{};
  bool mOnTableKeysUnique = true;
  std::uint32_t mCheckStamp = 0;
  std::array<std::uint16_t, MOST_FACTS> mExtras{};  // placed this check, not lying below an anchor
  std::uint64_t mStaleGeneration = 0;  // moves whenever mStale does
  // The identities of the codes dealt, by the parsed codes' version and the number dealt.
  void noteDealtKeys(std::size_t dealt);
  IdentitySet mDealtKeys{};
  bool mDealtKeysAll = false;  // every parsed code dealt has a key
  std::uint64_t mDealtKeysVersion = ~std::uint64_t{0};
  std::size_t mDealtKeysCount = 0;
  // The side each of the first hands' codes was dealt to, plus one (0: none), by identity key;
  // the first code of an identity wins, as in the deal's order.
  std::array<std::int8_t, IDENTITY_KEYS> mDealtSide{};
  std::vector<std::pair<const SceneObject*, unsigned>> mPlaces;
  std::vector<Identity> mIdentities;
  std::vector<std::string> mCodes;
  std::uint64_t mCodesVersion = 0;
  std::uint64_t mParsedVersion = ~std::uint64_t{0};
  std::vector<std::optional<Card>> mParsedCards;
  // Each code's card, parsed once: a new pack holds the same codes in a new order.
  std::unordered_map<std::string, std::optional<Card>> mCodeCards;
  static constexpr std::size_t KEPT_CODES = 256;
  const std::optional<Card>& parsedCode(const std::string& code);
  static Identity identityOf(const Card& card);

  Reading mPassed;
  std::uint64_t mPassedCodesVersion = 0;
  bool mHasPassed = false;
  bool mLastPassed = false;  // the last check passed: its reading is mPassed

  // The table checked so far; a reloaded table may take the old one's address.
  std::weak_ptr<const void> mTable;
  std::int32_t mPlayerScore = 0;
  std::int32_t mAIScore = 0;
  std::int32_t mFirstSeenAtTarget = -1;  // the side seen first at 121 or more
  bool mBothSeenAtOnce = false;          // both got there within one step: either may be first
  // Card objects of earlier packs left on the table (the cut picks, and the cut until the
  // second hand clears it): they belong to no hand's pack. Kept with their life guards, since a freed object's address is reused.
  std::unordered_map<const SceneObject*, std::weak_ptr<const void>> mStale;
  std::int32_t mDeckTop = -1;
  std::string mFirstCode;
};

}  // namespace ft
