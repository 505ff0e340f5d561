// The saved match's JSON: every field of the state by name, cards in the short notation.
#include "match/match_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "cards/card_notation.h"
#include "cards/pack_order.h"
#include "match/pack.h"

namespace ft {

namespace {

using nlohmann::json;

// Writes a match as JSON and reads it back. Reading goes in two passes: stateOf checks each
// field's kind and fills a state, throwing Refused at the first fault, and matchImpossibility then
// checks that the fields agree with one another and with the pack. matchFromJson joins the two and
// returns either a state or an error text. The writer and stateOf must name the same fields, since
// the reader refuses a document that lacks one.
constexpr const char* FORMAT_NAME = "fifteen-two match";
constexpr std::int32_t PLAY_LIMIT = 31;
constexpr std::size_t PLAY_HAND = 4;
constexpr std::size_t SHOW_COUNTS = 3;
constexpr std::size_t STARTER_AT = 2 * HAND_SIZE;

// Thrown inside the reader only, and turned into its error.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// phaseOf reads by comparing with these names, so changing one makes files saved under the old
// name unreadable.
const char* phaseName(MatchPhase phase) {
  switch (phase) {
    case MatchPhase::Cut: return "cut";
    case MatchPhase::Discard: return "discard";
    case MatchPhase::Play: return "play";
    case MatchPhase::Show: return "show";
    case MatchPhase::Over: return "over";
  }
  return "over";
}

// No side is written as null rather than left out, because the reader refuses a missing field;
// maybeSideOf turns null back into none.
json sideJson(const std::optional<Side>& side) { return side ? json(sideName(*side)) : json(nullptr); }
json cardJson(const Card& card) { return cardNotation(card); }
json cardJson(const std::optional<Card>& card) { return card ? cardJson(*card) : json(nullptr); }
json cardsJson(const std::vector<Card>& cards) {
  json list = json::array();
  for (const Card& card : cards) list.push_back(cardJson(card));
  return list;
}
json countJson(const std::optional<std::int32_t>& count) { return count ? json(*count) : json(nullptr); }
json pegsJson(const Pegs& pegs) { return json::array({pegs.mFront, pegs.mBack}); }
json pointsJson(const PointsBySource& p) { return json::array({p.mPlay, p.mHand, p.mCrib}); }

// --- reading ---

const json& field(const json& doc, const char* name) {
  // A lookup with find is needed because the index operator on a const object must not be given a
  // missing key. On anything but an object find also gives the end, so that too is refused. The
  // result refers into the document, which must outlive it.
  const auto it = doc.find(name);
  if (it == doc.end()) throw Refused(std::string("no \"") + name + "\"");
  return *it;
}

// Does not return, so the lines after a check can use the value without an else.
[[noreturn]] void wrongKind(const char* name, const char* kind) {
  throw Refused(std::string("\"") + name + "\" is not " + kind);
}

std::int64_t integerOf(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (!v.is_number_integer()) wrongKind(name, "a whole number");
  return v.get<std::int64_t>();
}

// Every number of the state is small: anything past a million is damage.
std::int32_t smallOf(const json& v, const char* name) {
  if (!v.is_number_integer()) wrongKind(name, "a whole number");
  // Read at 64 bits first: taken straight as 32, a number such as 4294967297 would wrap to 1 and
  // pass the range test.
  const std::int64_t n = v.get<std::int64_t>();
  if (n < -1000000 || n > 1000000) throw Refused(std::string("\"") + name + "\" is out of range");
  return static_cast<std::int32_t>(n);
}
// The unused int only tells this overload from the one above, as both take a json and a name.
std::int32_t smallOf(const json& doc, const char* name, int) { return smallOf(field(doc, name), name); }

bool boolOf(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (!v.is_boolean()) wrongKind(name, "true or false");
  return v.get<bool>();
}

std::string textOf(const json& v, const char* name) {
  if (!v.is_string()) wrongKind(name, "text");
  return v.get<std::string>();
}

// Compares with sideName, the function the writer calls, so the two cannot drift apart; the
// refusal's text spells the names out by hand.
Side sideOf(const json& v, const char* name) {
  const std::string text = textOf(v, name);
  if (text == sideName(Side::You)) return Side::You;
  if (text == sideName(Side::Computer)) return Side::Computer;
  throw Refused(std::string("\"") + name + "\" is not YOU or AI");
}

std::optional<Side> maybeSideOf(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (v.is_null()) return std::nullopt;
  return sideOf(v, name);
}

// The pack's own record of the card, so that a read card equals a dealt one in every field.
Card cardOf(const json& v, const char* name) {
  const std::optional<Card> parsed = parseCardNotation(textOf(v, name));
  if (!parsed) throw Refused(std::string("\"") + name + "\" holds a card that is not one: " + v.dump());
  // Built on the first call and kept for later ones, as the card lists are read through here one
  // card at a time.
  static const std::vector<Card> reference = packInBuildOrder();
  for (const Card& card : reference)
    if (card.mSymbol == parsed->mSymbol && card.mFaceValue == parsed->mFaceValue) return card;
  throw Refused(std::string("\"") + name + "\" holds a card that is not one: " + v.dump());
}

std::optional<Card> maybeCardOf(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (v.is_null()) return std::nullopt;
  return cardOf(v, name);
}

std::vector<Card> cardsOf(const json& v, const char* name) {
  if (!v.is_array()) wrongKind(name, "a list of cards");
  // No place of a match holds more than the pack.
  if (v.size() > 52) throw Refused(std::string("\"") + name + "\" holds more than 52 cards");
  std::vector<Card> cards;
  for (const json& card : v) cards.push_back(cardOf(card, name));
  return cards;
}
std::vector<Card> cardsOf(const json& doc, const char* name, int) { return cardsOf(field(doc, name), name); }

std::optional<std::int32_t> maybeSmallOf(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (v.is_null()) return std::nullopt;
  return smallOf(v, name);
}

// The length must be exact, so callers may index the result freely: pegs ask for 2 numbers, points
// for 3.
std::vector<std::int32_t> numbersOf(const json& doc, const char* name, std::size_t count) {
  const json& v = field(doc, name);
  if (!v.is_array() || v.size() != count) wrongKind(name, "a list of the right length");
  std::vector<std::int32_t> numbers;
  for (const json& n : v) numbers.push_back(smallOf(n, name));
  return numbers;
}

Pegs pegsOf(const json& doc, const char* name) {
  const std::vector<std::int32_t> n = numbersOf(doc, name, 2);
  return Pegs{n[0], n[1]};
}

PointsBySource pointsOf(const json& doc, const char* name) {
  const std::vector<std::int32_t> n = numbersOf(doc, name, 3);
  return PointsBySource{n[0], n[1], n[2]};
}

MatchPhase phaseOf(const json& doc) {
  const std::string text = textOf(field(doc, "phase"), "phase");
  for (MatchPhase phase : {MatchPhase::Cut, MatchPhase::Discard, MatchPhase::Play, MatchPhase::Show, MatchPhase::Over})
    if (text == phaseName(phase)) return phase;
  throw Refused("\"phase\" is not a phase: " + text);
}

// Fills a state field by field and throws at the first one that is missing, of the wrong kind or
// out of its own range. Whether the fields agree with each other is left to matchImpossibility, so
// a state from here alone may still be impossible.
MatchState stateOf(const json& doc) {
  if (!doc.is_object()) throw Refused("not a JSON object");
  // Format and version come before the rest, so a foreign or differently versioned document is
  // refused as such and not for some missing field.
  const json& format = field(doc, "format");
  if (!format.is_string() || format.get<std::string>() != FORMAT_NAME) throw Refused("not a saved match");
  const std::int64_t version = integerOf(doc, "version");
  if (version != MATCH_FORMAT_VERSION)
    throw Refused("format version " + std::to_string(version) + ", this game reads " +
                  std::to_string(MATCH_FORMAT_VERSION));

  MatchState s;
  // The shuffles still to come are drawn from this state, so the match read back goes on with the
  // same packs.
  if (!s.mRandom.setState(textOf(field(doc, "random"), "random"))) throw Refused("\"random\" is not a generator's state");
  const std::optional<Level> level = parseLevel(textOf(field(doc, "level"), "level"));
  if (!level) throw Refused("\"level\" is not a level");
  s.mLevel = *level;
  const json& choiceSeed = field(doc, "choiceSeed");
  // The seed is unsigned and may use all 64 bits, so smallOf would not do; a negative number or a
  // fraction is refused.
  if (!choiceSeed.is_number_unsigned()) wrongKind("choiceSeed", "a number");
  s.mChoiceSeed = choiceSeed.get<std::uint64_t>();
  s.mPhase = phaseOf(doc);
  s.mAwaitsAcknowledge = boolOf(doc, "awaitsAcknowledge");
  s.mHandNumber = smallOf(doc, "hand", 0);
  s.mDealer = sideOf(field(doc, "dealer"), "dealer");
  s.mTurn = maybeSideOf(doc, "turn");
  s.mPack = cardsOf(doc, "pack", 0);
  const std::int32_t dealt = smallOf(doc, "dealt", 0);
  // Refused before the cast, since -1 as an unsigned size would become a huge place in the pack.
  if (dealt < 0) throw Refused("\"dealt\" is below 0");
  s.mDealt = static_cast<std::size_t>(dealt);
  s.mCut = cardsOf(doc, "cut", 0);
  s.mYourCut = maybeCardOf(doc, "yourCut");
  s.mComputersCut = maybeCardOf(doc, "computersCut");
  s.mYourHand = cardsOf(doc, "yourHand", 0);
  s.mComputersHand = cardsOf(doc, "computersHand", 0);
  const json& crib = field(doc, "crib");
  if (!crib.is_array() || crib.size() > 52) wrongKind("crib", "a list of thrown cards");
  for (const json& thrown : crib) {
    if (!thrown.is_object()) wrongKind("crib", "a list of thrown cards");
    s.mCrib.push_back(CribCard{cardOf(field(thrown, "card"), "crib"), sideOf(field(thrown, "by"), "crib")});
  }
  s.mStarter = maybeCardOf(doc, "starter");
  s.mPile = cardsOf(doc, "pile", 0);
  s.mCount = smallOf(doc, "count", 0);
  s.mYourLaid = cardsOf(doc, "yourLaid", 0);
  s.mComputersLaid = cardsOf(doc, "computersLaid", 0);
  s.mLastLaid = maybeSideOf(doc, "lastLaid");
  s.mFirstGo = maybeSideOf(doc, "firstGo");
  s.mYouSaidGo = boolOf(doc, "youSaidGo");
  s.mComputerSaidGo = boolOf(doc, "computerSaidGo");
  s.mYourGoCount = maybeSmallOf(doc, "yourGoCount");
  s.mComputersGoCount = maybeSmallOf(doc, "computersGoCount");
  s.mCountsShown = smallOf(doc, "countsShown", 0);
  s.mYourPegs = pegsOf(doc, "yourPegs");
  s.mComputersPegs = pegsOf(doc, "computersPegs");
  const json& awards = field(doc, "awards");
  // The cap is tested before the loop, so an oversized list is refused before its scores are read.
  if (!awards.is_array() || awards.size() > 200) wrongKind("awards", "a list of scores");
  for (const json& award : awards) {
    if (!award.is_object()) wrongKind("awards", "a list of scores");
    MatchScore score;
    score.mSide = sideOf(field(award, "side"), "awards");
    score.mPoints = smallOf(award, "points", 0);
    score.mReason = textOf(field(award, "reason"), "awards");
    score.mCards = cardsOf(award, "cards", 0);
    s.mAwards.push_back(std::move(score));
  }
  s.mYourPoints = pointsOf(doc, "yourPoints");
  s.mComputersPoints = pointsOf(doc, "computersPoints");
  s.mWinner = maybeSideOf(doc, "winner");
  s.mYourBestHand = smallOf(doc, "yourBestHand", 0);
  const json& originSeed = field(doc, "originSeed");
  if (!originSeed.is_number_unsigned()) wrongKind("originSeed", "a whole number");
  s.mOrigin.mSeed = originSeed.get<std::uint64_t>();
  s.mOrigin.mOrdinal = smallOf(doc, "originOrdinal", 0);
  return s;
}

// --- the possible states ---

std::size_t countOf(const std::vector<Card>& cards, const Card& card) {
  return static_cast<std::size_t>(
      std::count_if(cards.begin(), cards.end(), [&](const Card& c) { return sameCard(c, card); }));
}

// The same cards, in any order.
bool sameCards(std::vector<Card> a, std::vector<Card> b) {
  // With equal sizes, equal counts for every card of one list leave no room for a stranger in the
  // other. Counting matters when cards repeat: 5H 5H 6S and 5H 6S 6S have the same size and the
  // same distinct cards, yet differ.
  if (a.size() != b.size()) return false;
  for (const Card& card : a)
    if (countOf(a, card) != countOf(b, card)) return false;
  return true;
}

std::vector<Card> thrownBy(const MatchState& s, Side side) {
  std::vector<Card> cards;
  for (const CribCard& c : s.mCrib)
    if (c.mThrownBy == side) cards.push_back(c.mCard);
  return cards;
}

// The cards the deal gave the side: the person's first, one each in turn.
std::vector<Card> dealtTo(const MatchState& s, Side side) {
  // The person's cards stand at even places 0 to 10 and the computer's at odd places 1 to 11, as
  // dealHand gives them.
  std::vector<Card> cards;
  for (std::size_t i = side == Side::You ? 0 : 1; i < STARTER_AT && i < s.mPack.size(); i += 2) cards.push_back(s.mPack[i]);
  return cards;
}

// Looks at the size, then duplicates, then gaps. It has to run before the phase checks, which take
// the pack's first twenty cards and its thirteenth without looking at its size.
std::optional<std::string> packImpossibility(const MatchState& s) {
  const std::vector<Card> full = packInBuildOrder();
  if (s.mPack.size() != full.size()) return "the pack holds " + std::to_string(s.mPack.size()) + " cards, not 52";
  for (const Card& card : s.mPack)
    if (countOf(s.mPack, card) > 1) return "the pack holds " + cardNotation(card) + " twice";
  for (const Card& card : full)
    if (countOf(s.mPack, card) == 0) return "the pack lacks " + cardNotation(card);
  return std::nullopt;
}

// The front peg may stand past 121, up to the limit, once the match is over; while it goes on, 121
// itself is already too many, since addScore would have ended it.
std::optional<std::string> scoreImpossibility(const MatchState& s) {
  for (Side side : {Side::You, Side::Computer}) {
    const Pegs& pegs = s.pegsOf(side);
    const std::string who = sideName(side);
    if (pegs.mFront < 0 || pegs.mBack < 0) return who + "'s score is below 0";
    if (pegs.mFront > MATCH_SCORE_LIMIT) return who + "'s score " + std::to_string(pegs.mFront) + " is past 150";
    if (pegs.mBack > pegs.mFront) return who + "'s back peg is ahead of the front one";
    if (!s.isOver() && pegs.mFront >= MATCH_TARGET) return who + " has 121 in a match that goes on";
  }
  for (const MatchScore& award : s.mAwards)
    if (award.mPoints < 0) return "a score of the hand is below 0";
  return std::nullopt;
}

std::optional<std::string> cutImpossibility(const MatchState& s) {
  // dealHand raises the hand number and starts dealing afresh, so 0 and twenty mark a match still
  // before its first deal.
  if (s.mHandNumber != 0 || s.mDealt != CUT_SIZE) return "the cut after a deal";
  if (!s.mYourHand.empty() || !s.mComputersHand.empty() || !s.mCrib.empty() || s.mStarter || !s.mPile.empty())
    return "cards dealt in the cut";
  // Picks leave the cut but are remembered, so the cards left plus the picks must make up the
  // twenty again: after the person's pick, 19 and 1.
  std::vector<Card> cut = s.mCut;
  if (s.mYourCut) cut.push_back(*s.mYourCut);
  if (s.mComputersCut) cut.push_back(*s.mComputersCut);
  if (!sameCards(cut, std::vector<Card>(s.mPack.begin(), s.mPack.begin() + CUT_SIZE)))
    return "the cut is not the pack's first twenty cards";
  if (s.mComputersCut && !s.mYourCut) return "the computer picked before the person";
  // The dialog waits exactly when both have picked, since the computer's pick decides the cut.
  if (s.mAwaitsAcknowledge != (s.mYourCut && s.mComputersCut)) return "the cut's dialog does not fit the picks";
  if (!s.mAwaitsAcknowledge && !s.mTurn) return "nobody picks in the cut";
  return std::nullopt;
}

// The checks run from what holds in every phase after the cut to what one phase adds; the discard
// returns early because it has no crib or starter yet.
std::optional<std::string> handImpossibility(const MatchState& s) {
  if (s.mHandNumber < 1) return "a hand before the first deal";
  for (Side side : {Side::You, Side::Computer}) {
    const std::string who = sideName(side);
    if (s.handOf(side).size() > HAND_SIZE) return who + " holds " + std::to_string(s.handOf(side).size()) + " cards";
    // A dealt card is in exactly one of three places: held, laid or thrown. In the play, a side
    // that has laid one card has 3, 1 and 2 of them, six in all.
    std::vector<Card> placed = s.handOf(side);
    for (const Card& card : s.laidBy(side)) placed.push_back(card);
    for (const Card& card : thrownBy(s, side)) placed.push_back(card);
    if (!sameCards(placed, dealtTo(s, side))) return who + "'s cards are not the ones dealt to " + who;
  }
  if (s.mPhase == MatchPhase::Discard) {
    if (s.mDealt != STARTER_AT || s.mYourHand.size() != HAND_SIZE || s.mComputersHand.size() != HAND_SIZE)
      return "the discard without two whole hands";
    if (s.mStarter || !s.mCrib.empty() || !s.mPile.empty()) return "a crib or starter before the discard";
    if (s.mAwaitsAcknowledge) return "a dialog in the discard";
    return std::nullopt;
  }
  // From the discard on: a crib of two from each side and the starter turned.
  if (s.mCrib.size() != PLAY_HAND || thrownBy(s, Side::You).size() != 2) return "the crib is not two cards from each";
  // The dealt number is 13 here: twelve cards for the hands and then the starter, which sits at
  // place 12.
  if (s.mDealt != STARTER_AT + 1 || !s.mStarter || !sameCard(*s.mStarter, s.mPack[STARTER_AT]))
    return "the starter is not the pack's thirteenth card";
  std::int32_t sum = 0;
  for (const Card& card : s.mPile) sum += card.mValue;
  // The stored count must equal the pile's own sum: a pile worth 10, 5 and 6 needs a count of 21,
  // and an empty pile needs 0.
  if (sum != s.mCount || s.mCount > PLAY_LIMIT) return "the count is not the pile's";
  // The pile holds only the cards of the running count, so laid cards may be missing from it but
  // not the reverse.
  for (const Card& card : s.mPile)
    if (!countOf(s.mYourLaid, card) && !countOf(s.mComputersLaid, card)) return "the pile holds a card nobody laid";
  if (s.mPhase == MatchPhase::Play) {
    if (!s.mTurn) return "nobody's turn in the play";
    if (s.mAwaitsAcknowledge) return "a dialog in the play";
    if (s.mYourHand.empty() && s.mComputersHand.empty()) return "the play with both hands laid out";
    return std::nullopt;
  }
  if (s.mPhase == MatchPhase::Show) {
    if (!s.mYourHand.empty() || !s.mComputersHand.empty()) return "cards held in the show";
    // countNext raises the counter as it opens a dialog, so a show between moves stands at 1, 2 or
    // 3, never at 0.
    if (s.mCountsShown < 1 || s.mCountsShown > static_cast<std::int32_t>(SHOW_COUNTS) || !s.mAwaitsAcknowledge)
      return "the show without its count's dialog";
  }
  return std::nullopt;
}

}  // namespace

// A field added here and in stateOf makes earlier files unreadable, as stateOf accepts none
// missing; the version is what tells them apart.
std::string matchToJson(const MatchState& s) {
  json doc = json::object();
  doc["format"] = FORMAT_NAME;
  doc["version"] = MATCH_FORMAT_VERSION;
  doc["random"] = s.mRandom.state();
  doc["level"] = levelName(s.mLevel);
  doc["choiceSeed"] = s.mChoiceSeed;
  doc["phase"] = phaseName(s.mPhase);
  doc["awaitsAcknowledge"] = s.mAwaitsAcknowledge;
  doc["hand"] = s.mHandNumber;
  doc["dealer"] = sideName(s.mDealer);
  doc["turn"] = sideJson(s.mTurn);
  doc["pack"] = cardsJson(s.mPack);
  doc["dealt"] = s.mDealt;
  doc["cut"] = cardsJson(s.mCut);
  doc["yourCut"] = cardJson(s.mYourCut);
  doc["computersCut"] = cardJson(s.mComputersCut);
  doc["yourHand"] = cardsJson(s.mYourHand);
  doc["computersHand"] = cardsJson(s.mComputersHand);
  json crib = json::array();
  // Each crib card keeps who threw it, because the check on reading rebuilds each side's dealt six
  // from it.
  for (const CribCard& c : s.mCrib) crib.push_back({{"card", cardJson(c.mCard)}, {"by", sideName(c.mThrownBy)}});
  doc["crib"] = crib;
  doc["starter"] = cardJson(s.mStarter);
  doc["pile"] = cardsJson(s.mPile);
  doc["count"] = s.mCount;
  doc["yourLaid"] = cardsJson(s.mYourLaid);
  doc["computersLaid"] = cardsJson(s.mComputersLaid);
  doc["lastLaid"] = sideJson(s.mLastLaid);
  doc["firstGo"] = sideJson(s.mFirstGo);
  doc["youSaidGo"] = s.mYouSaidGo;
  doc["computerSaidGo"] = s.mComputerSaidGo;
  doc["yourGoCount"] = countJson(s.mYourGoCount);
  doc["computersGoCount"] = countJson(s.mComputersGoCount);
  doc["countsShown"] = s.mCountsShown;
  doc["yourPegs"] = pegsJson(s.mYourPegs);
  doc["computersPegs"] = pegsJson(s.mComputersPegs);
  json awards = json::array();
  for (const MatchScore& a : s.mAwards)
    awards.push_back({{"side", sideName(a.mSide)}, {"points", a.mPoints}, {"reason", a.mReason}, {"cards", cardsJson(a.mCards)}});
  doc["awards"] = awards;
  doc["yourPoints"] = pointsJson(s.mYourPoints);
  doc["computersPoints"] = pointsJson(s.mComputersPoints);
  doc["winner"] = sideJson(s.mWinner);
  doc["yourBestHand"] = s.mYourBestHand;
  doc["originSeed"] = s.mOrigin.mSeed;
  doc["originOrdinal"] = s.mOrigin.mOrdinal;
  return doc.dump(1) + "\n";
}

MatchReading matchFromJson(std::string_view text) {
  MatchReading reading;
  // The length is tested before parsing, so an oversized text costs no work beyond this.
  if (text.size() > MATCH_TEXT_LIMIT) {
    reading.mError = "larger than " + std::to_string(MATCH_TEXT_LIMIT) + " bytes";
    return reading;
  }
  // With exceptions off, a syntax error gives a discarded value instead of a throw, which the
  // catch below, for Refused alone, would not stop.
  const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    reading.mError = text.empty() ? "empty" : "not JSON (damaged or cut short)";
    return reading;
  }
  try {
    MatchState state = stateOf(doc);
    if (std::optional<std::string> why = matchImpossibility(state)) {
      reading.mError = "impossible: " + *why;
      return reading;
    }
    reading.mState = std::move(state);
  } catch (const Refused& refused) {
    reading.mError = refused.what();
  }
  return reading;
}

std::optional<std::string> matchImpossibility(const MatchState& s) {
  if (auto why = packImpossibility(s)) return why;
  if (auto why = scoreImpossibility(s)) return why;
  // No hand of four and a starter counts more than 29.
  if (s.mYourBestHand < 0 || s.mYourBestHand > 29) return "a best hand of " + std::to_string(s.mYourBestHand);
  if (s.mOrigin.mOrdinal < 1) return "a match dealt before the first";
  if (s.mPhase == MatchPhase::Over) {
    if (!s.mWinner || s.scoreOf(*s.mWinner) < MATCH_TARGET) return "a match over without a winner at 121";
    // A finished match is not checked further: it may have been won at the starter, in the play or
    // part way through the show, so its cards can stand in several ways.
    return std::nullopt;
  }
  // addScore sets the winner and the Over phase together, so a winner in any other phase is a
  // contradiction.
  if (s.mWinner) return "a winner in a match that goes on";
  if (s.mPhase == MatchPhase::Cut) return cutImpossibility(s);
  return handImpossibility(s);
}

}  // namespace ft
