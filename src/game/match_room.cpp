/*
 * Answers from the installed room client, with null when there is none or it holds no room.
 */
#include "game/match_room.h"

MatchRoom::~MatchRoom() {
  // Another client may have installed itself since, and must stay installed.
  if (installed_ == this) installed_ = nullptr;
}

const PelmoraColyseus::RoomState* MatchRoom::CurrentState() {
  return installed_ ? installed_->State() : nullptr;
}

const PelmoraColyseus::NetworkUser* MatchRoom::CurrentUser() {
  return IsInRoom() ? CurrentState()->User(installed_->SessionId()) : nullptr;
}

const PelmoraColyseus::NetworkPlayer* MatchRoom::CurrentPlayer() {
  return IsInRoom() ? CurrentState()->SeatOf(installed_->SessionId()) : nullptr;
}
