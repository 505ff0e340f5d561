// The deck: its codes, the shuffle, and the card objects it hands out with their faces set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/card_code.h"
#include "input/ui_drag_drop_item_ex.h"
#include "platform/components.h"
#include "presentation/card_object.h"
#include "support/card_scene.h"
#include "support/object_text.h"

namespace ft {
namespace {

// These tests check which codes a deck builds, how they are shuffled, and how a code becomes a
// card object with a record and dressed parts. Most work in a fresh CardScene: they either build
// the deck and read mDeck, or ask cardFor for one code and look at the parts under root/face and
// root/back. The shuffle is checked by replaying it, so a second Random with the same seed must
// see the same draws in the same order. The last tests follow a card back through returnCard and
// compare its next use with a card from an unused scene.
constexpr Color INK{23, 24, 28, 255};  // the template's own label colour

// Suits are the outer loop and faces the inner one, so index 0 is "2,c, 0", index 12 "a,c, 0" and
// index 13 "2,s, 0". The order matters as much as the contents: the same draws over another
// starting order give another shuffled deck.
std::vector<std::string> packInBuildOrder() {
  std::vector<std::string> codes;
  for (const char* suit : {"c", "s", "h", "d"}) {
    for (const char* face : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"}) {
      codes.push_back(makeCardCode(face, suit, 0));
    }
  }
  return codes;
}

// The part is looked up below root/face, and neither lookup is tested for null, so the name must
// be that of an existing part with a Label. The result refers into the card and must not outlive
// it.
const Label& label(const SceneObject& card, const char* part) {
  return *card.find(std::string("root/face/") + part)->get<Label>();
}
const std::string& spriteOf(const SceneObject& card, const std::string& path) {
  return card.find(path)->get<Sprite>()->name;
}
bool shown(const SceneObject& card, const std::string& path) { return card.find(path)->activeSelf(); }

TEST(Deck, BuildsOnePackOfDistinctCodesAndShufflesIt) {
  test::CardScene cards;
  // Seed before building, because createDeck shuffles with the shared generator. A draw between
  // these two lines would shift the sequence and break the replay at the end of the test.
  sharedRandom().reseed(1234);
  cards.deck->createDeck();
  const std::vector<std::string> built = cards.deck->mDeck;
  EXPECT_EQ(cards.deck->mDeckTopPtr, 0);
  ASSERT_EQ(built.size(), 52u);
  EXPECT_EQ(std::set<std::string>(built.begin(), built.end()).size(), 52u);
  std::map<std::string, int> perSuit;
  for (const std::string& code : built) {
    // A code starting "0," has the joker's face. A ten passes this check, as the first two
    // characters of "10,h, 0" are "10".
    EXPECT_NE(code.substr(0, 2), "0,");
    // The suit is the character after the first comma, found by search because faces differ in
    // length: position 2 in "2,c, 0" but 3 in "10,h, 0".
    ++perSuit[code.substr(code.find(',') + 1, 1)];
  }
  EXPECT_EQ(perSuit, (std::map<std::string, int>{{"c", 13}, {"d", 13}, {"h", 13}, {"s", 13}}));

  // The same draws over the pack in build order (clubs, spades, hearts, diamonds; 2 .. a).
  std::vector<std::string> ordered = packInBuildOrder();
  EXPECT_EQ(ordered.front(), "2,c, 0");
  EXPECT_EQ(ordered.back(), "a,d, 0");
  // ShuffleList empties the list it is given, so the checks on front and back have to come before
  // this call.
  Random same(1234);
  EXPECT_EQ(Deck::ShuffleList(ordered, same), built);
}

// Each build is made from the faces, suits and pack count as they are then, however many
// builds came before with others.
TEST(Deck, EachBuildFollowsTheFacesSuitsAndPacksItIsMadeFrom) {
  test::CardScene cards;
  Deck& deck = *cards.deck;
  // Sorts a copy, leaving the deck's own order alone. The shuffle is not replayed here, so builds
  // are compared by contents only.
  const auto sorted = [&deck] {
    std::vector<std::string> codes = deck.mDeck;
    std::sort(codes.begin(), codes.end());
    return codes;
  };
  deck.createDeck();
  const std::vector<std::string> onePack = sorted();
  struct Case {
    const char* mWhat;
    std::int32_t mPacks;
    std::vector<std::string> mFaces, mSuits;
    std::vector<std::string> mCodes;  // sorted
  };
  // The cases share one deck and run in this order on purpose. "one pack again" follows "two
  // packs", so a leftover "k,s, 1" would show, and "no faces" must leave an empty deck instead of
  // the king before it.
  const Case cases[] = {
      {"fewer faces", 1, {"a", "2"}, {"h"}, {"2,h, 0", "a,h, 0"}},
      {"another suit, the same faces", 1, {"a", "2"}, {"s"}, {"2,s, 0", "a,s, 0"}},
      {"two packs", 2, {"k"}, {"s"}, {"k,s, 0", "k,s, 1"}},
      {"one pack again", 1, {"k"}, {"s"}, {"k,s, 0"}},
      {"no faces", 1, {}, {"s"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    deck.NUM_OF_DECK = c.mPacks;
    deck.mCardFaceValues = c.mFaces;
    deck.mCardSymbols = c.mSuits;
    deck.createDeck();
    EXPECT_EQ(sorted(), c.mCodes);
  }
  deck.NUM_OF_DECK = 1;
  deck.mCardFaceValues.assign(std::begin(PACK_FACES), std::end(PACK_FACES));
  deck.mCardSymbols.assign(std::begin(PACK_SUITS), std::end(PACK_SUITS));
  deck.createDeck();
  EXPECT_EQ(sorted(), onePack) << "back to the whole pack";
}

TEST(Deck, ShuffleTakesEachDrawFromWhatIsLeft) {
  std::vector<std::string> list{"a", "b", "c", "d", "e"};
  Random random(7);
  Random replay(7);
  std::vector<std::string> left = list;
  std::vector<std::string> expected;
  // The expected order is worked out the plain way: draw an index below the number left, take that
  // code and close the gap without reordering the rest. If the first two draws were 2 and 2, they
  // would take "c" and then "d", since a, b, d, e remain. A shuffle that filled the gap with the
  // last code would take "e" second and fail.
  while (!left.empty()) {
    const auto i = static_cast<std::size_t>(replay.below(static_cast<int>(left.size())));
    expected.push_back(left[i]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  EXPECT_EQ(Deck::ShuffleList(list, random), expected);
  EXPECT_TRUE(list.empty());
}

TEST(Deck, EveryOrderIsAboutEquallyLikely) {
  Random random(99);
  std::map<std::vector<std::string>, int> orders;
  constexpr int RUNS = 60000;
  for (int i = 0; i < RUNS; ++i) {
    // The list is made anew for each run because the shuffle uses it up.
    std::vector<std::string> list{"x", "y", "z"};
    ++orders[Deck::ShuffleList(list, random)];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Each of the 6 orders is expected 10000 times, give or take 500. Chance alone gives a standard
  // deviation of about 91, so the margin is wide, and the fixed seed makes the counts repeatable.
  // The size check comes first because an order that never occurred would have no entry to test
  // here.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, RUNS / 6, RUNS / 6 / 20);  // within 5%
}

TEST(Deck, TenOfHeartsHasItsNumbersAndRedCorners) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("10,h, 0");
  const Card& record = *cardOf(card);
  EXPECT_EQ(record.mSymbol, CardSymbols::Heart);
  EXPECT_EQ(record.mFaceCard, FaceCards::Ten);
  EXPECT_EQ(record.mValue, 10);
  EXPECT_EQ(record.mFaceValue, 10);
  EXPECT_EQ(record.mRank, 10);
  EXPECT_EQ(record.mDeck, 0);
  EXPECT_FALSE(record.mIsCribCard);
  EXPECT_EQ(label(card, "letter_top_left").text, "10");
  EXPECT_EQ(label(card, "letter_bottom_right").text, "10");
  EXPECT_EQ(label(card, "letter_top_left").color, Deck::RED);
  EXPECT_EQ(label(card, "letter_bottom_right").color, Deck::RED);
  EXPECT_EQ(spriteOf(card, "root/face/letter_bottom_left"), "Heart");
  EXPECT_EQ(spriteOf(card, "root/face/char_normal"), "Heart");
  EXPECT_TRUE(shown(card, "root/face/char_normal"));
  EXPECT_TRUE(shown(card, "root/face"));
  EXPECT_FALSE(shown(card, "root/back"));
  EXPECT_EQ(card.parent(), cards.cards);
  EXPECT_EQ(card.localPosition(), (Vec3{0, 0, 0}));
}

TEST(Deck, JackOfSpadesShowsTheBlackJackWithSpadePips) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("j,s, 0");
  const Card& record = *cardOf(card);
  EXPECT_EQ(record.mSymbol, CardSymbols::Spade);
  EXPECT_EQ(record.mFaceCard, FaceCards::Jack);
  // A court card is where the numbers part: the jack counts 10, but its face value and rank are
  // 11. The ten cannot show a mix-up, as all three are 10 there.
  EXPECT_EQ(record.mValue, 10);
  EXPECT_EQ(record.mFaceValue, 11);
  EXPECT_EQ(record.mRank, 11);
  EXPECT_EQ(label(card, "letter_top_left").text, "J");
  EXPECT_EQ(label(card, "letter_bottom_right").text, "J");
  EXPECT_EQ(label(card, "letter_top_left").color, INK);
  // A court hides the plain centre sprite and shows its own figure instead. Within the figure the
  // suit's colour picks charB or charR, and the three pips take the suit's sprite.
  EXPECT_FALSE(shown(card, "root/face/char_normal"));
  EXPECT_TRUE(shown(card, "root/face/char_jack"));
  EXPECT_TRUE(shown(card, "root/face/char_jack/charB"));
  EXPECT_FALSE(shown(card, "root/face/char_jack/charR"));
  for (const char* pip : {"sym1", "sym2", "sym3"}) {
    EXPECT_EQ(spriteOf(card, std::string("root/face/char_jack/") + pip), "Spade");
  }
  EXPECT_FALSE(shown(card, "root/face/char_queen"));
  EXPECT_FALSE(shown(card, "root/face/char_king"));
}

TEST(Deck, QueenOfDiamondsShowsTheRedQueen) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("q,d, 0");
  EXPECT_TRUE(shown(card, "root/face/char_queen/charR"));
  EXPECT_FALSE(shown(card, "root/face/char_queen/charB"));
  EXPECT_EQ(spriteOf(card, "root/face/char_queen/sym3"), "Diamond");
  EXPECT_EQ(label(card, "letter_bottom_right").color, Deck::RED);
  EXPECT_EQ(label(card, "letter_bottom_right").text, "Q");
  EXPECT_FALSE(shown(card, "root/face/char_jack"));
}

TEST(Deck, AceOfDiamondsAndTwoOfClubs) {
  test::CardScene cards;
  SceneObject& ace = cards.cardFor("a,d, 0");
  const Card& record = *cardOf(ace);
  EXPECT_EQ(record.mFaceCard, FaceCards::Ace);
  EXPECT_EQ(record.mValue, 1);
  EXPECT_EQ(record.mFaceValue, 1);
  EXPECT_EQ(record.mRank, 1);
  EXPECT_EQ(label(ace, "letter_top_left").text, "A");
  EXPECT_EQ(label(ace, "letter_top_left").color, Deck::RED);
  EXPECT_TRUE(shown(ace, "root/face/char_normal"));
  SceneObject& two = cards.cardFor("2,c, 0");
  EXPECT_EQ(spriteOf(two, "root/face/char_normal"), "Club");
  EXPECT_EQ(label(two, "letter_top_left").text, "2");
  EXPECT_EQ(label(two, "letter_top_left").color, INK);
  EXPECT_EQ(spriteOf(two, "root/back"), "card-back");
}

TEST(Deck, HandsOutEveryCardOnceThenNone) {
  test::CardScene cards;
  cards.deck->createDeck();
  // Suit and face value together identify a card within one pack, so 52 different pairs from 52
  // calls mean that nothing was dealt twice.
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 52; ++i) {
    SceneObject* card = cards.deck->getCard();
    ASSERT_NE(card, nullptr) << i;
    const Card& record = *cardOf(*card);
    seen.insert({static_cast<int>(record.mSymbol), record.mFaceValue});
  }
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(cards.deck->getCard(), nullptr);
  EXPECT_EQ(cards.deck->mDeck.size(), 52u);  // handing out only moves the pointer
  // A new build makes a spent deck deal again, since it sets the top pointer back to 0.
  cards.deck->createDeck();
  EXPECT_NE(cards.deck->getCard(), nullptr);
}

TEST(Deck, TurnDownThenUpLeavesOnlyTheFace) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("7,c, 0");
  cards.deck->turnFaceDown(card);
  EXPECT_FALSE(shown(card, "root/face"));
  EXPECT_TRUE(shown(card, "root/back"));
  cards.deck->turnFaceUp(card);
  EXPECT_TRUE(shown(card, "root/face"));
  EXPECT_FALSE(shown(card, "root/back"));
  EXPECT_EQ(card.eulerAngles(), (Vec3{0, 0, 0}));
}

TEST(Deck, EachCardHasItsOwnRecordAndParts) {
  test::CardScene cards;
  SceneObject& heart = cards.cardFor("5,h, 0");
  SceneObject& club = cards.cardFor("5,c, 0");
  EXPECT_EQ(cardOf(heart)->mSymbol, CardSymbols::Heart);
  EXPECT_EQ(cardOf(club)->mSymbol, CardSymbols::Club);
  EXPECT_EQ(label(club, "letter_top_left").color, INK);  // the heart's red stayed on the heart
  // Neither card made here is a spade, so dressing the template itself instead of a copy would
  // have changed this sprite.
  EXPECT_EQ(spriteOf(*cards.scene.findTemplate("Card"), "root/face/char_normal"), "Spade");
}

TEST(Deck, ACodeNoPackHoldsGivesNoCard) {
  test::CardScene cards;
  // The code has the right form but no such face: a jack is written "j", not "11". The deck is
  // overwritten by hand, with the pointer at 0 so that getCard reads this entry.
  cards.deck->mDeck = {"11,h, 0"};
  cards.deck->mDeckTopPtr = 0;
  EXPECT_EQ(cards.deck->getCard(), nullptr);
}

// The card object as text, with the record's code and the drag component's state.
std::string cardText(const SceneObject& card) {
  // Components of other kinds add nothing here. The drag flags print as adjacent digits, so one
  // changed flag changes the text.
  return test::objectText(card, [](const Component& c, std::ostringstream& out) {
    if (auto* view = dynamic_cast<const CardComponent*>(&c))
      out << " record " << cardCodeOf(view->mCard) << (view->mCallback ? " callback" : "");
    if (auto* drag = dynamic_cast<const UIDragDropItemEx*>(&c))
      out << " drag " << drag->interactable << drag->mPressed << drag->mDragging << drag->pressAndHoldDelay;
  });
}

TEST(Deck, AReturnedCardMakesALaterCardAsAFreshCopyWould) {
  struct Case {
    const char* first;
    const char* then;
  };
  // Each face dresses other parts: a court's figure and letter, a ten's wide index, the joker's art.
  const Case cases[] = {{"k,h, 0", "5,c, 0"}, {"10,d, 0", "a,s, 0"}, {"0,n, 0", "q,c, 0"}, {"j,s, 0", "j,d, 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.then);
    test::CardScene cards;
    SceneObject& receiver = cards.scene.create("Receiver", cards.scene.root());
    SceneObject& card = cards.cardFor(c.first);
    // Played with as the table does: turned down, moved, put in a hand, made a player's card.
    cards.deck->turnFaceDown(card);
    card.setParent(receiver, true);
    card.setLocalPosition({300, -120, 0});
    card.setEulerAngles({0, 180, 8});
    card.setScale(0.7f);
    card.setDepth(120);
    setCardInteractable(&card, false);
    aimTapsAt(&card, &receiver);
    cardOf(card)->mIsPlayerCard = true;
    cardOf(card)->mPlayLocation = {10, 20, 0};
    cards.scene.runFrames();  // started: its callback is made
    card.get<CardComponent>()->setEnabled(false);
    // The guard tells the card's two lives apart. The address stays the same when the object is
    // used again, so only the expired guard shows a holder that its card is gone.
    const std::weak_ptr<const void> life = card.lifeGuard();

    cards.deck->returnCard(card);
    EXPECT_TRUE(card.isDestroyed());
    // The guard is checked, and the next card made, only after the collection. returnCard by
    // itself is expected just to mark the card destroyed.
    cards.scene.collectDestroyed();
    EXPECT_TRUE(life.expired()) << "holders of the old card see it gone";
    SceneObject& again = cards.cardFor(c.then);
    EXPECT_EQ(&again, &card) << "made from the returned object";
    EXPECT_EQ(again.parent(), cards.cards);

    // The second scene has had no card returned to it, so its card shows what an unused one looks
    // like. Any parent, scale, depth, angle or disabled component left from the first life would
    // appear as a difference in the text.
    test::CardScene other;
    const SceneObject& fresh = other.cardFor(c.then);
    EXPECT_EQ(cardText(again), cardText(fresh));
    EXPECT_TRUE(*cardOf(again) == *cardOf(fresh));
  }
}

TEST(Deck, ACardOfAnotherSceneIsDestroyedNotKept) {
  test::CardScene cards;
  test::CardScene other;
  SceneObject& stranger = other.cardFor("4,h, 0");
  cards.deck->returnCard(stranger);
  EXPECT_TRUE(stranger.isDestroyed());
  // The card belongs to the other scene, so that is where it is collected. Both kept counts must
  // then be zero: neither the deck's scene nor the card's own may hold it for later use.
  other.scene.collectDestroyed();
  EXPECT_EQ(other.scene.keptCount(), 0u);
  EXPECT_EQ(cards.scene.keptCount(), 0u);
}

}  // namespace
}  // namespace ft
