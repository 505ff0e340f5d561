// A headless table brought through the cut, the deal and the crib to the play, with chosen hands.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cards/card_code.h"
#include "cards/card_notation.h"
#include "table_fixture.h"

namespace ft::test {

// The hands of one deal in card notation ("5H 10S"). The AI's hand is written in the table's
// order, ascending by rank; the crib lists the player's two discards, then the AI's.
struct PlayDeal {
  std::int32_t mDealer;
  const char* mYours;
  const char* mAIs;
  const char* mCrib;
  const char* mStarter;
};

// The player's moves: a card tapped at a time.
struct Lay {
  double mAt;
  const char* mCard;
};

class PlayTable : public TableTest {
 protected:
  // The crib is confirmed at 11.0, so the starter comes at 13.5 and the play starts at 14.0:
  // the AI leads then when the player deals, the player may lead from then on otherwise.
  static constexpr double PLAY_START = 14.0;

  // The cut gives the crib to the dealer; the deal's own cards are then rewritten to the
  // chosen ones once the hands are laid out again for the play (the starter through the
  // deck's code, before it is dealt).
  void dealThePlay(const PlayDeal& deal) {
    at(1.0);
    const bool youDeal = deal.mDealer == GamePlayScript::YOU;
    SceneObject* pick = table().mCutToDealCards[5];
    setCard(pick, youDeal ? "a,c, 0" : "k,h, 0");
    for (SceneObject* card : table().mCutToDealCards)
      if (card != pick) setCard(card, youDeal ? "k,s, 0" : "2,c, 0");
    rewriteMatchCards();
    tapCard(pick);
    at(3.0);
    h().tap(*dialogButton(table().mCribDialog, "OkButton"));
    at(10.0);
    ASSERT_EQ(table().mCrib, deal.mDealer);
    table().mDeck->mDeck[static_cast<std::size_t>(table().mDeck->mDeckTopPtr)] = codeOf(deal.mStarter);
    rewriteMatchCards();
    tapCard(table().mPlayerCards[0]);
    at(10.5);
    tapCard(table().mPlayerCards[0]);
    at(11.0);
    tapButton("ConfirmButton");
    at(13.9);
    rewrite(table().mPlayerCards, deal.mYours);
    rewrite(table().mAICards, deal.mAIs);
    rewrite(table().mCribCards, deal.mCrib);
    rewriteMatchCards();
    ASSERT_NE(table().mOpenCard, nullptr);
    ASSERT_EQ(cardNotation(*cardRecord(table().mOpenCard)), deal.mStarter);
  }

  // Taps the player's card at the time, as a finger would; it must be open to the player.
  void layAt(double t, const char* notation) {
    at(t);
    SceneObject* card = handCard(notation);
    ASSERT_NE(card, nullptr) << notation << " is not in the hand at " << t;
    ASSERT_TRUE(cardRecord(card)->mIsDraggable) << notation << " is not open at " << t;
    tapCard(card);
  }
  void play(const std::vector<Lay>& moves) {
    for (const Lay& move : moves) layAt(move.mAt, move.mCard);
  }

  SceneObject* handCard(const char* notation) {
    for (SceneObject* card : table().mPlayerCards)
      if (cardNotation(*cardRecord(card)) == notation) return card;
    return nullptr;
  }
  bool isOpen(const char* notation) {
    SceneObject* card = handCard(notation);
    return card && cardRecord(card)->mIsDraggable && isCardInteractable(card);
  }

  void pressHandScoreOk(double t) {
    at(t);
    ASSERT_TRUE(table().mHandScoreDialog->isShowing) << "no hand score at " << t;
    h().tap(*dialogButton(table().mHandScoreDialog, "OkButton"));
  }

  static std::vector<std::string> playLines(std::size_t from) {
    return linesSince(from, {"lay", "go", "pile", "score", "turn", "phase", "match"});
  }

  // "5H" to the deck's code "5,h, 0".
  static std::string codeOf(const char* notation) { return cardCodeOf(*parseCardNotation(notation)); }


 private:
  void rewrite(const CardObjects& list, const char* notations) {
    std::istringstream words{std::string(notations)};
    std::size_t i = 0;
    for (std::string word; words >> word; ++i) {
      ASSERT_LT(i, list.size()) << notations;
      setCard(list[i], codeOf(word.c_str()).c_str());
    }
    ASSERT_EQ(i, list.size()) << notations;
  }
};

}  // namespace ft::test
