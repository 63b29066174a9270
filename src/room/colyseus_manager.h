#pragma once

#include "engine/instance.h"
#include "game/match_room.h"
#include "room/room_messages.h"
#include "room/room_session.h"

class VlDebugLogger;
class WaitingForPlayersPanel;
struct PlayerActionMessage;
struct Tier;
struct Events;

// Turns what happens in a room into the game's flow, from a mode button to the last move. Its work
// is split by topic over the files of session/.
class ColyseusManager : public Component,
                        public InstancerPersistant<ColyseusManager>,
                        public MatchRoom {
  Q_OBJECT

 public:
  static const VlDebugLogger DebugLogger;
  using LoadingState = MatchStatics::GameLoadingState;

  // The one way into a room, whichever button or invitation it comes from: opens the entry's
  // lobby, or asks for its room.
  void Enter(const RoomEntry& entry);
  void LeaveRoom();
  // The player leaves a room before its match: at once, and without the events of a leave, so
  // that the values reset afterwards meet no late word of it.
  void LeaveQuietly() {
    session_.LeftByPlayer();
    ForgetRoom();
  }
  // The player closed the lobby or is leaving the room: the drop that follows is a quiet one.
  void LeftByPlayer() { session_.LeftByPlayer(); }
  // The room has said why it ends, in a popup of its own.
  void EndedByRoom() { session_.EndedByRoom(); }
  void OnJoinRoomFailed();
  // The way by which the room was last asked for; a friendly room's PIN is known only from it.
  const RoomEntry& Entry() const { return session_.entry(); }
  const RoomSession& Session() const { return session_; }
  // A private room turned the PIN down: the player stays in the lobby, to try again.
  void OnJoinRoomRefused() { session_.Refused(RoomSession::Why::Refused); }
  // A new connection to the room is under way; the table stays as it is.
  void ReconnectBegan() { session_.ReconnectBegan(); }
  // The player reconnects or asks for a seat: the table is watched until the seat is known.
  void ResyncBegan() { session_.ResyncBegan(); }
  // True when a reconnection was under way.
  bool ReconnectEnded() { return session_.ReconnectEnded(); }
  // Takes down the waiting panel, and forgets the match that it was waiting for.
  void StopWaiting();

  void OnPlayerLeftRoom(const PlayerSeatChangedMessage& message);
  // "roomStateChanged": a friendly match starts, or its room has a new board.
  void OnRoomStateChanged(const QString& changedState, const QString& newThemeId);
  void OnMasterChanged(const QString& sessionId);
  void OnDeclinedSeat();

  void OnDisconnected() override;
  // The one way back into a running match. A new call starts it afresh.
  void OnReconnected(bool isReseat) override;

  // Where an invited tier id was found: in the catalogue (no event, not the pass), in an active
  // event, or in the running challenge pass.
  struct InvitedTierMatch {
    const Tier* tier = nullptr;
    const Events* event = nullptr;
    bool pass = false;
  };
  // Every tier of that id, in the order in which an invitation looks: the catalogue's, each
  // active event's, the running challenge pass's. Valid while the catalogue and events are.
  static std::vector<InvitedTierMatch> InvitedTierMatches(const QString& tierId);
  // The first of those that the player may play: an event's only when the player has joined it.
  static std::shared_ptr<const Tier> FindInvitedTier(const QString& tierId);
  static void ReturnToMainSceneIfNeeded();
  // Leaves any room that is still held, silently, and goes back to the menu's home.
  static void GiveUpMatch();
  // Stops the table until a resync starts it again.
  static void HaltTable();
  static bool InMatchScene();
  static bool MatchIsOver();
  // A friendly room outlives its match: its players go back to its waiting room rather than to
  // the menu. False, and nothing changes, when the room is not one to stay in.
  bool StaysAfterMatch() const;
  bool BackToWaitingRoom();
  static bool IsFriendly(const PelmoraColyseus::RoomState& state);

  // Cleared for one background by whoever is about to cause it, such as a permission dialog.
  bool shouldDropConnectionIfBackground = true;
  // The next return to the foreground leaves the voice channel as it is: the trip was the
  // microphone permission's own, which rejoins by itself.
  bool suppressVoiceRejoinOnForeground = false;

 private:
  void OnCreate() override;
  void OnStart() override { Initialize(); }
  void Initialize();

  const PelmoraColyseus::RoomState* State() const override;
  MatchSetup Setup() const override { return session_.Setup(); }
  bool HoldsMatch() const override;
  Standing LocalStanding() const override { return session_.Standing(); }
  void SeatResolved(bool seated) override { session_.SeatResolved(seated); }
  void TableReady(bool ready) override { session_.TableReady(ready); }
  void StartStepped(LoadingState step) override { session_.StartStepped(step); }
  QString SessionId() const override;
  void Send(const QString& method) override;
  void SendPlayerAction(int turnCount, const std::vector<int>& actionList,
                        int originalCardIndex) override;
  // Waits until the room state agrees, or the room is gone.
  Wait UntilState(std::function<bool(const PelmoraColyseus::RoomState&)> agrees) const;

  // session/entering.cpp
  void OnConnected();
  void OnJoinedLobby();
  void OpenLobbyScreen();
  void OnJoinedRoom();
  void TakePart(const QString& type);
  void EnterFriendlyRoom();
  void EnterPaidRoom();
  void GetAllPlayerMiniProfiles();
  // False for a user who has not yet said who they are.
  static bool FetchMiniProfile(const PelmoraColyseus::NetworkUser& user);

  // friendly/friendly_start.cpp: each wait ends with the room that it began in.
  void OpenFriendlyLobby(const CallBack& closed);
  void ShowWaitingRoom();
  // On the menu again after the room's match.
  void ReenterWaitingRoom();
  Routine StartFriendlyGame();
  Routine UpdateFriendlyTheme(QString newThemeId);
  Routine _onMasterChanged(QString sessionId);
  static void RefreshWaitingRoom();
  // A friendly room keeps a dropped player's place while it gathers: the client goes back in,
  // once for each drop. False when it does not try.
  bool RejoinWaitingRoom();
  static void RedrawWaitingRoomSeats();

  // session/match_start.cpp
  static WaitingForPlayersPanel* WaitingPanel();  // Null outside the menu.
  Routine WaitUntilGameStarts();
  Routine WaitUntilTeamGameStarts();
  // Tells the invited partner which room to join.
  void SetCompetitiveInviteReady();
  Routine PollForMatch();
  void GoToMainScene();
  Routine _GoToMainScene();
  void LoadMatchScene();
  static void CreatePlayerObjects();
  void OnDrawCards(const DrawCardsMessage& message);
  void OnPlayerAction(const PlayerActionMessage& message);

  // session/seats.cpp
  void OnPlayerSeated(const PlayerSeatChangedMessage& message);
  Routine _onPlayerSeated(PlayerSeatChangedMessage message);
  Routine _onPlayerLeftRoom(PlayerSeatChangedMessage message);
  Routine RemoveTemporaryProfileCache(int index, double delay);
  void OnUserChanged(const PelmoraColyseus::NetworkUser& user);
  Routine HandleFriendlyUserChanged(QString sessionId);
  void StartGhostSeatWatcher();
  void StopGhostSeatWatcher() { ghostSeatWatcherCoroutine.Stop(); }
  Routine _GhostSeatWatcher();
  bool SeatOwnedByMe() const { return MatchRoom::CurrentPlayer() != nullptr; }
  // The table's view of the seat follows the session's.
  void TakeSeat();

  // session/losing.cpp
  void OnBackground();
  void OnForeground();
  void DropConnection();
  void OnLeftRoom();
  void ForgetRoom();

  // session/resync.cpp
  Routine _OnReconnected(bool isReseat);
  Routine WaitForSeat(double seconds);
  void ResumePlay(bool isReseat, bool joinedMidGame);
  bool MissedGameOver() const;
  void RecoverMissedGameOver(bool isReseat, bool joinedMidGame);
  void AbortReconnect();
  void EndReconnecting();
  void AbortReseat();

  RoomSession session_;
  RoutineHandle _waitUntilGameStartsCoroutine;
  RoutineHandle _goToMainSceneCoroutine;
  RoutineHandle onReconnectedCoroutine;
  RoutineHandle ghostSeatWatcherCoroutine;
  RoutineHandle friendlyStart_;
  bool rejoiningWaitingRoom_ = false;
  bool returningToWaitingRoom_ = false;
  bool loadingMatchScene_ = false;
  bool previousConnectionStatus = false;
  bool droppedConnectionForBackground = false;
};
