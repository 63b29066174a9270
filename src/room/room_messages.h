/*
 * Holds the room server's notices as plain records, whose fields start at zero, false or empty and
 * are each listed in the record's RECORD line, where a new field belongs too.
 */
#pragma once

#include <QString>

#include "engine/record.h"

// The payloads of the room server's notices. A relayed move, `PlayerActionMessage`, lies with the
// buffer that holds it, in app/game_statics.h.

struct DrawCardsMessage {
  bool didShuffleDeck = false;
  int drawnCardsAmount = 0;
  RECORD(DrawCardsMessage, didShuffleDeck, drawnCardsAmount)
};

struct PlayerSeatChangedMessage {
  QString userId;  // A session id.
  int playerIndex = 0;
  int previousPlayerIndex = 0;
  RECORD(PlayerSeatChangedMessage, userId, playerIndex, previousPlayerIndex)
};

struct SendAvatarEmojiData {
  int expression = 0;
  int senderIndex = 0;
  RECORD(SendAvatarEmojiData, expression, senderIndex)
};

struct SendEmojiData {
  int category = 0;
  int index = 0;
  int senderIndex = 0;
  RECORD(SendEmojiData, category, index, senderIndex)
};

struct SendGiftData {
  // Lies outside the seat indexes, which count from 0. The default receiver is therefore seat 0,
  // not everyone.
  static constexpr int kEveryone = -1;

  QString giftID;
  int receiverIndex = 0;
  int senderIndex = 0;
  RECORD(SendGiftData, giftID, receiverIndex, senderIndex)
};

struct SendInGameMessageData {
  QString message;
  // Names a session, where the emoji, gift and instant message records carry a seat index.
  QString sessionID;
  RECORD(SendInGameMessageData, message, sessionID)
};

struct SendInstantMessageData {
  QString englishText;
  QString arabicText;
  int senderIndex = 0;
  RECORD(SendInstantMessageData, englishText, arabicText, senderIndex)
};
