// The record of one playing card: suit, face, its three numbers and where it lies.
#pragma once

#include <cstdint>
#include <string>

#include "cards/constants.h"
#include "platform/vec.h"

namespace ft {

inline constexpr std::int32_t JOKER_VALUE = -5;

// Positions and angles of the record are scene vectors; the older name stays for callers.
using CardPosition = Vec3;

struct Card {
  CardSymbols mSymbol = CardSymbols::Club;
  FaceCards mFaceCard = static_cast<FaceCards>(0);
  std::int32_t mDeck = 0;
  std::int32_t mValue = 0;      // counting value: ace 1, court cards 10
  std::int32_t mFaceValue = 0;  // ace 1 .. king 13
  std::int32_t mRank = 0;       // ordering rank, equal to mFaceValue for dealt cards
  std::int32_t mDepth = 0;
  float mX = 0.0f;
  float mY = 0.0f;
  bool mIsFaceVisible = true;
  std::int32_t mIndex = 0;
  bool mIsFaceUpdated = false;
  bool mIsCribCard = false;
  bool mIsPlayerCard = false;
  bool mOpenCard = false;
  Vec3 mPlayLocation;  // home position in its hand, local to the hand's holder
  Vec3 mAngle;         // rest rotation of an AI card, recorded only
  bool mIsDraggable = false;
  bool mIsDiscardCard = false;
  bool mSelected = false;
  std::int32_t mGroupId = 0;

  // Same face value, suit and counting value; the deck number plays no part.
  bool compare(const Card* other) const;
  // Suit initial then face value: H11, C1, S10, N-5.
  std::string toString() const;

  // Every field alike, where it lies included; `compare` is the rules' test of one card.
  friend bool operator==(const Card&, const Card&) = default;
};

// A record with the numbers the deck gives the face (court cards count 10, the ace 1).
Card makeCard(CardSymbols suit, FaceCards face, std::int32_t deck = 0);

char suitInitial(CardSymbols suit);
bool isRedSuit(CardSymbols suit);

}  // namespace ft
