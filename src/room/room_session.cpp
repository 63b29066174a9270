/*
 * Tracks the local player's way into, through and out of a room as a state machine. Enter starts
 * it, Joined brings it into the room, seat and match events move it on, and Leave records who
 * ended it and why. Transitions check the current state first, so late events do little or
 * nothing. Beside the state run the table's own flags, which Standing passes to the match.
 */
#include "room/room_session.h"

#include <utility>

RoomEntry RoomEntry::Lobby(MatchStatics::GameType mode, MatchStatics::LobbyType lobby) {
  return {.way = Way::Lobby, .mode = mode, .lobby = lobby};
}

RoomEntry RoomEntry::ForTier(const RoomEntry& chosen) {
  // Copies everything, so the partner, theme and rules in `chosen` go along; only the way changes.
  RoomEntry entry = chosen;
  entry.way = Way::Tier;
  return entry;
}

RoomEntry RoomEntry::FriendsRoom(const QString& room) {
  return {.way = Way::FriendsRoom,
          .mode = MatchStatics::GameType::Friendly,
          .lobby = MatchStatics::LobbyType::Friendly,
          .room = room};
}

RoomEntry RoomEntry::PartnerRoom(const RoomEntry& forTier, const QString& room) {
  RoomEntry entry = forTier;
  entry.way = Way::PartnerRoom;
  entry.room = room;
  return entry;
}

bool RoomSession::InRoom() const {
  // Reconnecting does not count, so TookSeat and Joined have to deal with it separately.
  return state_ == State::Spectating || state_ == State::Seated || state_ == State::Playing;
}

void RoomSession::Enter(const RoomEntry& entry) {
  entry_ = entry;
  room_.clear();
  complex_ = entry.complex;
  // The table's flags, such as participant_ and tableReady_, are not touched here; Joined sets
  // them.
  wasParticipant_ = seated_ = startLogged_ = false;
  heldMoves_.clear();
  leftBy_ = Leaver::Nobody;
  why_ = Why::None;
  Become(entry.way == RoomEntry::Way::Lobby ? State::Searching : State::Joining);
}

RoomSession::Join RoomSession::Joined(const QString& room, bool complex) {
  // The room client opens a fresh connection to the room it holds after a drop or a reseat.
  if ((InRoom() || state_ == State::Reconnecting) && room == room_) return Join::Again;
  // The player gave up on this join, or took another way in meanwhile.
  if (state_ != State::Joining) return Join::Discarded;
  // An entry for the friend's room "A" discards an answer from "B", while a new friendly room may
  // come back under another name.
  if (entry_.NamesRoom() && room != entry_.room) return Join::Discarded;
  room_ = room;
  complex_ = complex;
  participant_ = false;
  tableReady_ = true;
  startStep_ = LoadingState::JoinedRoom;
  SetSpectating(true);
  // Comes last, so that listeners to Changed find the room, rules and flags already set.
  Become(State::Spectating);
  return Join::First;
}

void RoomSession::Refused(Why why) {
  if (state_ == State::Joining) Leave(Leaver::Room, why);
}

void RoomSession::TookSeat() {
  // The table takes the seat that the room gives it, also while a reconnection settles.
  participant_ = true;
  SetSpectating(false);
  // While reconnecting only the table's flags change; Reconnected reports the room's seat.
  if (!InRoom()) return;
  seated_ = wasParticipant_ = true;
  if (state_ == State::Spectating) Become(State::Seated);
}

void RoomSession::LostSeat() {
  seated_ = false;
  SetSpectating(true);
  if (state_ == State::Seated) Become(State::Spectating);
}

void RoomSession::MatchBegan() {
  if (state_ == State::Spectating || state_ == State::Seated) Become(State::Playing);
}

bool RoomSession::MatchEnded() {
  if (state_ != State::Playing) return false;
  startStep_ = LoadingState::JoinedRoom;
  tableReady_ = true;
  // The seat may have been lost during play, so seated_ decides and not the state before the
  // match.
  Become(seated_ ? State::Seated : State::Spectating);
  return true;
}

bool RoomSession::Dropped() {
  switch (state_) {
    case State::Left:
      return false;
    case State::Playing:
      beforeDrop_ = state_;
      Become(State::Reconnecting);
      return true;
    // A second drop keeps beforeDrop_ as it was, so Reconnected still returns to Playing.
    case State::Reconnecting:
    case State::Idle:
      return true;
    case State::Joining:
      Leave(Leaver::Room, Why::Failed);
      return true;
    // Covers Searching, Spectating and Seated: without a match there is nothing to reconnect to.
    default:
      Leave(Leaver::Room, Why::Dropped);
      return true;
  }
}

void RoomSession::Reconnected(bool seated) {
  // Also accepted inside the room, where it updates the seat and leaves the state alone.
  if (state_ != State::Reconnecting && !InRoom()) return;
  seated_ = seated;
  wasParticipant_ |= seated;
  if (state_ == State::Reconnecting) Become(beforeDrop_);
}

void RoomSession::ReconnectBegan() { reconnecting_ = true; }

void RoomSession::ResyncBegan() {
  ReconnectBegan();
  // Moves held for an earlier resync must not be played on the table that is now rebuilt.
  heldMoves_.clear();
  tableReady_ = false;
  SetSpectating(true);
}

// Reads and clears in one step, so a second call returns false.
bool RoomSession::ReconnectEnded() { return std::exchange(reconnecting_, false); }

void RoomSession::SeatResolved(bool seated) {
  participant_ = seated;
  SetSpectating(!seated);
}

void RoomSession::LeftByPlayer() {
  // Also applies after the room has been left: by and why are then overwritten, but Changed is not
  // raised again.
  if (state_ != State::Idle) Leave(Leaver::Player, Why::Closed);
}

void RoomSession::EndedByRoom() {
  if (state_ != State::Idle) Leave(Leaver::Room, Why::Ended);
}

void RoomSession::Reset() {
  entry_ = {};
  room_.clear();
  complex_ = wasParticipant_ = seated_ = participant_ = reconnecting_ = tableReady_ = false;
  startLogged_ = false;
  startStep_ = LoadingState::None;
  heldMoves_.clear();
  leftBy_ = Leaver::Nobody;
  why_ = Why::None;
  SetSpectating(true);
  Become(State::Idle);
}

MatchRoom::Standing RoomSession::Standing() const {
  return {.spectating = spectating_,
          .participant = participant_,
          .reconnecting = reconnecting_,
          .ready = tableReady_,
          .step = startStep_,
          .waitingAtTable = state_ == State::Seated && entry_.Paid()};
}

MatchSetup RoomSession::Setup() const {
  if (state_ == State::Idle) return {};
  return {.mode = entry_.mode,
          .lobby = entry_.lobby,
          .tier = entry_.tier,
          .room = room_,
          .complex = complex_,
          .theme = entry_.theme,
          .partner = entry_.WithPartner() ? entry_.partner->UserId : QString()};
}

const char* RoomSession::Name(State state) {
  // Indexed by the enum's value, so the names must keep the order of State: Idle is 0 and Left is
  // 7.
  static constexpr const char* kNames[] = {"Idle",   "Searching", "Joining",      "Spectating",
                                           "Seated", "Playing",   "Reconnecting", "Left"};
  return kNames[static_cast<int>(state)];
}

void RoomSession::Become(State state) {
  // The new state is stored before the event, so a listener that asks state() gets the new one.
  if (std::exchange(state_, state) != state) Changed.Raise(state);
}

void RoomSession::SetSpectating(bool spectating) {
  spectating_ = spectating;
  SpectatingSet.Raise(spectating);
}

void RoomSession::Leave(Leaver by, Why why) {
  leftBy_ = by;
  why_ = why;
  // Only the room's seat ends here. participant_ stays, as the table still needs it for the
  // result.
  seated_ = false;
  Become(State::Left);
}
