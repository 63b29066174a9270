#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "engine/callback.h"

class Card;
class MatchRoom;
class Random;
struct Tier;

// One move as the room server relays it.
struct PlayerActionMessage {
  int turnCount = 0;
  std::vector<int> actionList;
  int originalCardIndex = 0;
  QString senderId;
  int takenCardIndex = -1;  // The card that a Queen took from the next seat, by its deck index.
};

// What the features read of the match, wherever its state is kept: the room's session, the match
// controller, the seats or the setup; with the match's constants and its random source.
class MatchStatics {
 public:
  MatchStatics() = delete;

  enum class LobbyType { Friendly, Competitive, VIP, None, QuickMode };
  enum class GameType { Competitive, Friendly, Training, QuickMode };
  enum class GameLoadingState {
    None,
    InLobby,
    JoinedRoom,
    Seated,
    Searching,
    ShowingPlayers,
    StartedLoadingGameScene,
    LoadedGameScene,
    StartedGame,
  };

  // Turns in a row played automatically after which an online player is disconnected.
  static constexpr int INACTIVITY_PLAY_THRESHOLD = 3;
  static constexpr int kSeatCount = 4;

  // Returns the match to the state between matches: each owner of its state listens to
  // `ValuesReset`.
  static void ResetValues();

  // The card whose move is being played, and whether a pawn is on its way; `GameManager` keeps
  // them with the rest of the turn. Null and false outside a match.
  static Card* CardActive();
  static bool PawnMoving();
  // Of the selected lobby type, or of `lobby`, as analytics and the result calls write it.
  static QString LobbyTypeName();
  static QString LobbyTypeName(LobbyType lobby);
  // A match is on: from its start, or from the seat at a paid table that waits for its match,
  // until its table is left for another scene.
  static bool InGame();
  // Where the table has the local player, whether it takes moves and how far the match's start
  // has come: while a room is entered or holds the match, as its session keeps them; else as the
  // match without a room has them, which seats the local player as its setup says
  // (`MatchSetup::seated`) and keeps the rest in its controller, or has none of it before its
  // scene. The setters write to the same owner.
  static bool Spectating();
  static bool IsParticipant();
  static bool Reconnecting();  // A reconnection or a reseat; never without a room.
  static bool Ready();         // The match is set up and takes moves.
  static GameLoadingState CurrentGameLoadingState();
  // The table has found the local player's seat, or found none.
  static void SeatResolved(bool seated);
  static void SetReady(bool ready);
  static void SetLoadingState(GameLoadingState step);
  // The local seat: 0 outside a room, -1 in a room without a seat.
  static int PlayerIndex();
  static bool RoomVoiceChatEnabled();

  // Raised whenever the room's table sets `Spectating`, also to an unchanged value, and as the
  // match values are reset; the match screen listens.
  static inline Event<bool> SpectatingSet;
  // Raised by `ResetValues`; the seats go, the room's session forgets the room, and the settings
  // switch voice chat off.
  static inline Event<> ValuesReset;

  // The match on the table or being set up, as `MatchSetup::Current` has it: only a match's start
  // or the room session changes them.
  static GameType SelectedGameType();
  static LobbyType SelectedLobbyType();
  static std::shared_ptr<const Tier> SelectedTier();
  static QString CurrentRoom();
  static bool ComplexMode();
  static bool IsOffline();  // Started without a signed-in profile.

  static Random& RNG();
  static int RandomSeed();
  // Display names for the bots and the onboarding opponents.
  static const QStringList& CompetitiveBotNames();
  // The names take turns, a man's at an even place and a woman's at an odd one; which built-in
  // faces and which characters go with a man's name or a woman's, the shipped bot looks say. One of
  // the first `faces` built-in faces that fits the name at `name`, or any of them if none does.
  static int FaceForName(int name, int faces, Random& random);
  static bool FaceFitsName(int face, int name);
  static bool CharacterFitsName(const QString& character, int name);

 private:
  static MatchRoom* RoomOfMatch();
};
