#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "engine/callback.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/seats/player_basic_info.h"

struct GameInvitation;

// The one value by which every way into a room is taken: the mode buttons, a tier's card, a
// friend's room and the room that an invited partner follows. A pair that a partner invitation
// made carries the partner in it, and the accepted invitation too while its room is still to be
// named, so that both last as long as this way in and no longer.
struct RoomEntry {
  enum class Way {
    Lobby,            // Opens the lobby of `lobby`, in which a tier is chosen.
    Tier,             // Any room of `tier`, made if there is none.
    FriendsRoom,      // The room `room`, to watch or to sit down in.
    PartnerRoom,      // A new room named `room`, which an invited partner follows.
    NewFriendlyRoom,  // A friendly room of one's own, named `room` unless the name is taken.
    AnyFriendlyRoom,  // Any public friendly room of the rules, or a new one named `room`.
  };

  Way way = Way::Lobby;
  MatchStatics::GameType mode = MatchStatics::GameType::Competitive;
  MatchStatics::LobbyType lobby = MatchStatics::LobbyType::Competitive;
  std::shared_ptr<const Tier> tier;
  QString room;
  bool complex = false;  // The lobby's choice; the joined room's own rules win.
  QString theme;         // Empty lets the table choose.
  // A friendly room's: the PIN to join or open it with, whether the new one is listed as open to
  // everybody, and whether it has voice.
  QString pin;
  bool isPublic = true;
  bool voice = false;
  // The friend who comes in as partner: the room is asked for the pair, and the table waits for
  // them. Null when the player comes alone.
  std::shared_ptr<const PlayerBasicInfo> partner;
  // The partner invitation that the player accepted, whose inviter is yet to name the pair's
  // room: the lobby waits for that, and takes no other invitation meanwhile.
  std::shared_ptr<const GameInvitation> invitation;

  static RoomEntry Lobby(MatchStatics::GameType mode, MatchStatics::LobbyType lobby);
  // Any room of the tier, mode and rules that `chosen` names.
  static RoomEntry ForTier(const RoomEntry& chosen);
  static RoomEntry FriendsRoom(const QString& room);
  static RoomEntry PartnerRoom(const RoomEntry& forTier, const QString& room);

  // A new friendly room may be given another name when its own is taken.
  bool NamesRoom() const { return way == Way::FriendsRoom || way == Way::PartnerRoom; }
  bool WithPartner() const { return partner && !partner->UserId.isEmpty(); }
  bool Friendly() const { return lobby == MatchStatics::LobbyType::Friendly; }
  // A table of a competitive lobby, whose seat costs its fee.
  bool Paid() const {
    return lobby == MatchStatics::LobbyType::Competitive ||
           lobby == MatchStatics::LobbyType::QuickMode;
  }
};

// Where the local player stands with the room, from the first button to the end: one state,
// changed only by the named transitions below, which the room client calls as its events come
// in. A transition that does not fit the state, as the late answer to a join that was given up,
// changes nothing and says so.
class RoomSession {
 public:
  enum class State {
    Idle,          // No room is wanted.
    Searching,     // A lobby is open; no room has been asked for yet.
    Joining,       // A room has been asked for.
    Spectating,    // In the room without a seat.
    Seated,        // In the room, on a seat.
    Playing,       // The match is on the table.
    Reconnecting,  // The connection was lost in mid-match, and is being restored.
    Left,          // The room is gone: see `leftBy` and `why`.
  };
  enum class Leaver { Nobody, Player, Room };
  enum class Why { None, Closed, Refused, Failed, Dropped, Ended };
  enum class Join { First, Again, Discarded };
  using LoadingState = MatchStatics::GameLoadingState;

  State state() const { return state_; }
  const RoomEntry& entry() const { return entry_; }
  const QString& room() const { return room_; }
  bool complex() const { return complex_; }
  Leaver leftBy() const { return leftBy_; }
  Why why() const { return why_; }
  // Has held a seat since the room was joined; the server keeps a paid one through a drop.
  bool wasParticipant() const { return wasParticipant_; }
  // Holds a seat: before the match `Seated`, and on the table too.
  bool seated() const { return seated_; }
  bool InRoom() const;
  // The way in is still being taken, or has been: from `Enter` until the room is left.
  bool Live() const { return state_ != State::Idle && state_ != State::Left; }
  // The accepted partner invitation that this way in follows until its room is named; null once
  // the way in is given up or another one is taken.
  const GameInvitation* FollowedInvitation() const {
    return Live() ? entry_.invitation.get() : nullptr;
  }
  // Where the table has the local player, which the match reads as its `Spectating` and
  // `IsParticipant`. Apart from `seated()`, which follows the room's seats: the table learns a
  // seat when it takes it or resyncs, and keeps it past the room's end for the result.
  bool spectating() const { return spectating_; }
  bool participant() const { return participant_; }
  // A reconnection or a reseat is under way, and the table waits for it: not the same as the
  // `Reconnecting` state, which is a drop in mid-match, as a reseat drops nothing.
  bool reconnecting() const { return reconnecting_; }
  // How far the start of the room's match has come, and whether its table takes moves. They are
  // the session's rather than the table's: the steps run from the lobby to the first deal, most
  // of them before the table exists, and it is the room that halts the table on a drop or a
  // reseat and starts it again when the resync is done. The table's own steps reach them
  // through the match (`MatchRoom`).
  LoadingState startStep() const { return startStep_; }
  bool tableReady() const { return tableReady_; }
  // All of the above, as the match reads it.
  MatchRoom::Standing Standing() const;
  // The others' moves that come in while a reconnection is under way, for the rebuilt table to
  // play. They belong to that one reconnection of this room: the next resync, a new way in and
  // the reset between matches forget them.
  void HoldMove(const PlayerActionMessage& move) { heldMoves_.push_back(move); }
  std::vector<PlayerActionMessage> TakeHeldMoves() { return std::exchange(heldMoves_, {}); }

  // A new way in supersedes whatever came before, and forgets the room.
  void Enter(const RoomEntry& entry);
  // `First` for the room that the entry asked for; `Again` for a new connection to the room
  // that is held; `Discarded` for an answer that nothing waits for any more.
  Join Joined(const QString& room, bool complex);
  void Refused(Why why);
  void TookSeat();
  void LostSeat();
  // True only the first time it is asked after the way in: the room's start is logged once.
  bool FirstStart() { return !std::exchange(startLogged_, true); }
  void MatchBegan();
  // The match is over and the room stays: the player waits in it again, on the seat that was
  // theirs or watching. False when there was no match to end.
  bool MatchEnded();
  // The connection is gone. True when the player must hear of it: not after they left, or the
  // room said why itself. Mid-match it waits for a reconnection, elsewhere the room is left.
  bool Dropped();
  void Reconnected(bool seated);
  // A new connection to the room is being made; the table stays as it is.
  void ReconnectBegan();
  // The player reconnects, or asks for a seat: the table stops, and is only watched until the
  // room tells which seat is theirs (`SeatResolved`).
  void ResyncBegan();
  // True when a reconnection was under way.
  bool ReconnectEnded();
  // The table has found the local player's seat, or found none.
  void SeatResolved(bool seated);
  void StartStepped(LoadingState step) { startStep_ = step; }
  void TableReady(bool ready) { tableReady_ = ready; }
  // The player closed the lobby or left the room, or the room announced its end itself; the
  // drop that follows is a quiet one.
  void LeftByPlayer();
  void EndedByRoom();
  void Reset();

  // The match that the joined room holds, as its entry chose it and the room's rules have it.
  MatchSetup Setup() const;
  static const char* Name(State state);

  // Raised on every change of state.
  Event<State> Changed;
  // Raised whenever the table's view of the seat is set, also to the value it had.
  Event<bool> SpectatingSet;

 private:
  void Become(State state);
  void Leave(Leaver by, Why why);
  void SetSpectating(bool spectating);

  RoomEntry entry_;
  State state_ = State::Idle;
  State beforeDrop_ = State::Idle;
  QString room_;
  bool complex_ = false;
  bool wasParticipant_ = false;
  bool seated_ = false;
  bool spectating_ = true;
  bool participant_ = false;
  bool reconnecting_ = false;
  bool startLogged_ = false;
  bool tableReady_ = false;
  LoadingState startStep_ = LoadingState::None;
  std::vector<PlayerActionMessage> heldMoves_;
  Leaver leftBy_ = Leaver::Nobody;
  Why why_ = Why::None;
};
