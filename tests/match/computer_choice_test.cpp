// The computer's choices at each level: made from what it may see alone, the same for the same
// match, and Easy's the simple rules it always had.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "match/computer_choice.h"
#include "match/computer_discard.h"
#include "match/match_steps.h"
#include "match/pack.h"
#include "match_fixture.h"

namespace ft::test {
namespace {

// The levels the tests walk through; one added to the game must be added here to be covered.
constexpr Level LEVELS[] = {Level::Easy, Level::Medium, Level::Hard};

// What the computer may see at one moment; the person's cards and the pack are dealt around it.
struct Visible {
  const char* name = "";
  MatchPhase phase = MatchPhase::Play;
  Side dealer = Side::Computer;
  const char* computersHand = "";
  const char* computersLaid = "";
  const char* computersThrown = "";  // its two crib cards, once thrown
  const char* yourLaid = "";
  const char* pile = "";  // this count's cards, each among the laid
  const char* starter = "";
  // The computer may know how many cards the person holds, but not which; this number decides how
  // many hidden cards are dealt to them.
  std::size_t yourHeld = 0;
  // The count at which the person said Go, or empty if they have not in this count.
  std::optional<std::int32_t> yourGoAt;
};

// Each row must hold together by itself: the pile adds up to the count its name gives, as QD 9D 8S
// makes 10 + 9 + 8 = 27. The last row is also used by its index further down.
const Visible SITUATIONS[] = {
    {"its deal, a six to throw from", MatchPhase::Discard, Side::Computer, "5H 5D JS QC 2H 9S", "", "", "", "", "", 6,
     std::nullopt},
    {"the person's deal, a six to throw from", MatchPhase::Discard, Side::You, "AH 3C 4D 6S 7H KD", "", "", "", "", "",
     6, std::nullopt},
    {"its lead", MatchPhase::Play, Side::You, "5H 6D 7S KC", "", "9H AD", "", "", "2C", 4, std::nullopt},
    {"a count of 15 to answer", MatchPhase::Play, Side::Computer, "5S 6H 9C 10D", "", "AS 2S", "10H 5C", "10H 5C", "KS",
     2, std::nullopt},
    {"after the person's Go at 27", MatchPhase::Play, Side::You, "2D 3H", "QD 8S", "KH KC", "9D 10C", "QD 9D 8S",
     "4C", 2, 27},
};

// Compares suit and face value alone, so a card written out in a test equals the same card from
// the pack whatever its other fields hold.
bool sameFace(const Card& a, const Card& b) { return a.mSymbol == b.mSymbol && a.mFaceValue == b.mFaceValue; }

// The situation with the hidden cards dealt from `hidden`'s generator: the person's hand, its
// crib cards once thrown, and the order of the rest of the pack.
MatchState dealtAround(const Visible& v, Level level, std::uint64_t hidden) {
  MatchState s = startMatch(11, level);
  s.mPhase = v.phase;
  s.mCut.clear();
  s.mHandNumber = 3;
  s.mDealer = v.dealer;
  s.mTurn = v.phase == MatchPhase::Play ? std::optional<Side>(Side::Computer) : std::optional<Side>(Side::You);
  s.mComputersHand = cardsOf(v.computersHand);
  s.mComputersLaid = cardsOf(v.computersLaid);
  s.mYourLaid = cardsOf(v.yourLaid);
  s.mPile = cardsOf(v.pile);
  // The count is added up from the pile, so the two cannot disagree: 10H 5C gives 15.
  for (const Card& c : s.mPile) s.mCount += c.mValue;
  if (*v.starter) s.mStarter = card(v.starter);
  for (const Card& c : cardsOf(v.computersThrown)) s.mCrib.push_back({c, Side::Computer});
  if (v.yourGoAt) {
    s.mYouSaidGo = true;
    s.mFirstGo = Side::You;
    s.mYourGoCount = v.yourGoAt;
  }

  // Must come after every visible card has been placed, because what is left over is worked out
  // from the state. A card placed later would turn up twice.
  std::vector<Card> rest = cardsUnseenByComputer(s);
  // A shuffle in which place i takes one of the cards from i onward. The same `hidden` gives the
  // same order, so a failing case can be repeated.
  Random random(hidden);
  for (std::size_t i = 0; i + 1 < rest.size(); ++i)
    std::swap(rest[i], rest[i + static_cast<std::size_t>(random.below(static_cast<int>(rest.size() - i)))]);
  // The match's own generator changes with the hidden cards too, so a choice that drew from it
  // could differ between deals and be caught.
  s.mRandom = Random(hidden);
  // The shuffled cards are handed out in turn: the person's hand, their two crib cards, then the
  // pack. For "its lead" 45 cards are unseen: 4 go to the hand, 2 to the crib and 39 stay in the
  // pack.
  std::size_t next = 0;
  for (; next < v.yourHeld; ++next) s.mYourHand.push_back(rest[next]);
  if (v.phase == MatchPhase::Play) {
    s.mCrib.insert(s.mCrib.begin(), {CribCard{rest[next], Side::You}, CribCard{rest[next + 1], Side::You}});
    next += 2;
  }
  s.mPack.assign(rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end());
  // The pack now holds only undealt cards, so dealing must start again from its first.
  s.mDealt = 0;
  return s;
}

// Face value and suit number of each card, for the failure messages only.
std::string shown(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& c : cards) text += " " + std::to_string(c.mFaceValue) + "/" + std::to_string(int(c.mSymbol));
  return text;
}

TEST(ComputerChoice, NeverDependsOnThePersonsCardsOrTheRestOfThePack) {
  for (const Visible& v : SITUATIONS) {
    for (Level level : LEVELS) {
      const MatchState base = dealtAround(v, level, 1);
      const std::vector<Card> thrown = computersThrow(base);
      // Asked in the discard as well, where no particular answer is required, only the same one
      // whatever is hidden.
      const std::optional<Card> laid = computersLayChoice(base);
      ASSERT_EQ(thrown.size(), 2u) << v.name;
      if (v.phase == MatchPhase::Play) {
        ASSERT_TRUE(laid.has_value()) << v.name << " " << levelName(level);
      }
      for (std::uint64_t hidden : {2u, 3u, 99u}) {
        const MatchState other = dealtAround(v, level, hidden);
        // Without a different hidden hand, equal choices would prove nothing.
        ASSERT_NE(other.mYourHand, base.mYourHand) << v.name;
        const std::vector<Card> otherThrown = computersThrow(other);
        const std::optional<Card> otherLaid = computersLayChoice(other);
        // The order of the thrown cards counts here, and passing both ends makes a difference in
        // length fail as well.
        EXPECT_TRUE(std::equal(thrown.begin(), thrown.end(), otherThrown.begin(), otherThrown.end(), sameFace))
            << v.name << " " << levelName(level) << ":" << shown(thrown) << " against" << shown(otherThrown);
        EXPECT_EQ(laid.has_value(), otherLaid.has_value()) << v.name << " " << levelName(level);
        if (laid && otherLaid) {
          EXPECT_TRUE(sameFace(*laid, *otherLaid)) << v.name << " " << levelName(level);
        }
      }
    }
  }
}

TEST(ComputerChoice, SeesItsOwnSixTheStarterTheLaidCardsAndThePersonsGo) {
  const MatchState s = dealtAround(SITUATIONS[4], Level::Hard, 1);
  const PlayView view = computersView(s);
  const std::vector<Card> six = cardsOf("2D 3H QD 8S KH KC");
  // The six are put together from two held, two laid and two thrown; their order is left open.
  EXPECT_TRUE(std::is_permutation(view.mOwnSix.begin(), view.mOwnSix.end(), six.begin(), six.end(), sameFace));
  EXPECT_EQ(view.mOpponentHeld, 2u);
  EXPECT_EQ(view.mOpponentGoAt, std::optional<std::int32_t>(27));
  EXPECT_FALSE(view.mChooserDeals);
  // Of 52: its six, the starter, the person's two laid.
  EXPECT_EQ(cardsUnseenByComputer(s).size(), 52u - 6 - 1 - 2);
  // The right number could still hide a wrong card, so each unseen card is also checked against
  // the visible ones.
  for (const Card& c : cardsUnseenByComputer(s)) {
    for (const Card& seen : cardsOf("2D 3H QD 8S KH KC 4C 9D 10C")) EXPECT_FALSE(sameFace(c, seen));
  }
}

// Easy is the lowest-two throw; the weighed levels keep a fifteen and a pair, and the pone
// keeps the fives out of the other side's crib.
TEST(ComputerChoice, EasyThrowsItsLowestTheWeighedLevelsKeepTheirPoints) {
  struct Case {
    Level level;
    Side dealer;
    const char* six;
    const char* thrown;
  };
  // Keeping 5H 5D JS QC is worth 10 before the starter: four fifteens, each five with each court
  // card, make 8, and the pair adds 2. Easy does not weigh this and gives up a five; the two fives
  // tie for second lowest, and 5H, first in the hand, is the one expected.
  const Case cases[] = {
      {Level::Easy, Side::Computer, "5H 5D JS QC 2H 9S", "2H 5H"},
      {Level::Medium, Side::Computer, "5H 5D JS QC 2H 9S", "2H 9S"},
      {Level::Hard, Side::You, "5H 5D JS QC 2H 9S", "2H 9S"},
  };
  for (const Case& c : cases) {
    MatchState s = startMatch(3, c.level);
    s.mPhase = MatchPhase::Discard;
    s.mDealer = c.dealer;
    s.mComputersHand = cardsOf(c.six);
    const std::vector<Card> thrown = computersThrow(s);
    const std::vector<Card> expected = cardsOf(c.thrown);
    EXPECT_TRUE(std::is_permutation(thrown.begin(), thrown.end(), expected.begin(), expected.end(), sameFace))
        << levelName(c.level) << ":" << shown(thrown);
  }
}

// The same moment seen from the other seat: the person's choices (the sim's automatic player)
// come from the same rules over what the person may see.
MatchState seatsSwapped(MatchState s) {
  // The hands, laid cards and Go marks trade places, and the owner of each crib card, the dealer
  // and the turn are turned round with them. The pile and the starter belong to neither seat and
  // stay.
  std::swap(s.mYourHand, s.mComputersHand);
  std::swap(s.mYourLaid, s.mComputersLaid);
  std::swap(s.mYourGoCount, s.mComputersGoCount);
  std::swap(s.mYouSaidGo, s.mComputerSaidGo);
  for (CribCard& c : s.mCrib) c.mThrownBy = otherSide(c.mThrownBy);
  s.mDealer = otherSide(s.mDealer);
  if (s.mTurn) s.mTurn = otherSide(*s.mTurn);
  return s;
}

TEST(ComputerChoice, ThePersonsSeatSeesAndChoosesByTheSameRules) {
  for (const Visible& v : SITUATIONS) {
    for (Level level : {Level::Easy, Level::Medium}) {
      const MatchState base = dealtAround(v, level, 1);
      const MatchState swapped = seatsSwapped(base);
      PlayView fromYourSeat = viewOf(swapped, Side::You);
      const PlayView fromTheComputers = computersView(base);
      EXPECT_EQ(fromYourSeat.mChooser, Side::You);
      fromYourSeat.mChooser = Side::Computer;
      EXPECT_EQ(fromYourSeat.mHeld, fromTheComputers.mHeld) << v.name;
      EXPECT_EQ(fromYourSeat.mOwnSix, fromTheComputers.mOwnSix) << v.name;
      EXPECT_EQ(fromYourSeat.mOpponentLaid, fromTheComputers.mOpponentLaid) << v.name;
      EXPECT_EQ(fromYourSeat.mOpponentHeld, fromTheComputers.mOpponentHeld) << v.name;
      EXPECT_EQ(fromYourSeat.mOpponentGoAt, fromTheComputers.mOpponentGoAt) << v.name;
      EXPECT_EQ(fromYourSeat.mChooserDeals, fromTheComputers.mChooserDeals) << v.name;
      // Here the results are compared with the cards' own equality and in order. The swapped state
      // is a copy, so both seats choose over the very same cards.
      EXPECT_EQ(throwAt(swapped, Side::You, level), computersThrow(base)) << v.name << " " << levelName(level);
      EXPECT_EQ(layAt(swapped, Side::You, level), computersLayChoice(base)) << v.name << " " << levelName(level);
    }
  }
}

TEST(Level, NamesAndStoredNumbersGoBothWaysAndAnythingElseIsEasy) {
  for (Level level : LEVELS) {
    EXPECT_EQ(parseLevel(levelName(level)), level);
    EXPECT_EQ(levelOfSetting(settingOfLevel(level)), level);
  }
  // The numbers are written out because going both ways would still work if two of them were
  // exchanged, while settings already stored would then mean another level.
  EXPECT_EQ(settingOfLevel(Level::Medium), 1);
  EXPECT_EQ(settingOfLevel(Level::Hard), 2);
  for (int stored : {-1, 3, 1000}) EXPECT_EQ(levelOfSetting(stored), Level::Easy) << stored;
  // Names must match exactly: another case, a shortened name or a trailing space gives no level at
  // all, unlike an unknown stored number, which falls back to Easy.
  for (const char* text : {"", "Easy", "HARD", "med", "hard "}) EXPECT_FALSE(parseLevel(text).has_value()) << text;
}

}  // namespace
}  // namespace ft::test
