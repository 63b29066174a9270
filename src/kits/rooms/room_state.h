#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/record.h"

// The state of a match room, which the server keeps and the client only reads. A field's place in
// its RECORD list is its index on the wire.
namespace PelmoraColyseus {

enum class ServerGameState { None, GettingPlayers, LoadingGame, PlayingGame };

struct Card {
  int ownerIndex = 0;
  int type = 0;
  int value = 0;
  RECORD(Card, ownerIndex, type, value)
};

// `place` is a ring cell as seat 0 counts them, or a lane cell once `reached`.
struct Marble {
  int ownerIndex = 0;
  int place = 0;
  bool reached = false;
  bool activated = false;
  RECORD(Marble, ownerIndex, place, reached, activated)
};

struct BotData {
  int avatarIndex = 0;
  QString name;
  QString characterId;
  QString cardbackId;
  QString marbleId;
  int frameIndex = 0;
  RECORD(BotData, avatarIndex, name, characterId, cardbackId, marbleId, frameIndex)
};

// A seat. Without an owner it is played as a bot, by the master's device.
struct NetworkPlayer {
  QString ownerId;
  QString previousOwnerId;
  int index = 0;
  std::vector<Card> cards;
  std::vector<Marble> marbles;
  int state = 0;
  BotData botData;
  RECORD(NetworkPlayer, ownerId, previousOwnerId, index, cards, marbles, state, botData)
};

// A client in the room, seated or watching.
struct NetworkUser {
  bool operator==(const NetworkUser&) const = default;

  QString sessionId;
  bool isConnected = false;
  double timestamp = 0;
  bool isReady = false;
  QString name;
  QString avatarUrl;
  QString userId;
  QString marbleId;
  QString characterId;
  QString cardbackId;
  bool isMaster = false;
  bool isCatchingUp = false;
  RECORD(NetworkUser, sessionId, isConnected, timestamp, isReady, name, avatarUrl, userId, marbleId,
         characterId, cardbackId, isMaster, isCatchingUp)
};

// Drawn from the end: the next card is at `index - 1`.
struct Deck {
  int index = 0;
  std::vector<Card> cards;
  RECORD(Deck, index, cards)
};

struct RoomState {
  // Null when there is none.
  const NetworkUser* User(const QString& session_id) const;
  const NetworkPlayer* SeatOf(const QString& session_id) const;

  std::vector<NetworkPlayer> players;  // Always four, in seat order.
  // By session id. A user's record stays the same object for as long as the user is in the room.
  std::map<QString, NetworkUser> networkUsers;
  Deck deck;
  QString name;
  QString creator;
  bool isPublic = false;
  QString password;
  int timeSinceCreated = 0;
  int estimatedEndTime = 0;
  bool isVoiceActive = false;
  QString tierId;
  QString themeId;
  int lobbyType = 0;
  bool isComplex = false;
  int turnCount = 0;
  int turnCountForLastActionPlayed = 0;
  bool isStarted = false;
  ServerGameState serverGameState = ServerGameState::None;
  int gameState = 0;  // 1 exactly when the seat on turn must discard.
  int winningTeamParity = -1;
  RECORD(RoomState, players, networkUsers, deck, name, creator, isPublic, password,
         timeSinceCreated, estimatedEndTime, isVoiceActive, tierId, themeId, lobbyType, isComplex,
         turnCount, turnCountForLastActionPlayed, isStarted, serverGameState, gameState,
         winningTeamParity)
};

}  // namespace PelmoraColyseus
