#pragma once

#include <QString>

#include "engine/record.h"

namespace SocialNetwork {

// What a player's friends see them doing.
enum class PlayerState {
  Offline,
  Online,
  InFriendlyRoom,
  InCompetitiveRoom,
  WaitingForToGameStart
};

// Why a social call failed.
enum class ErrorCode { FailedToGetUserToken, ServerError };

QString NameOf(PlayerState state);
QString NameOf(ErrorCode code);

}  // namespace SocialNetwork

// A player's presence node. Readers go by State: IsOnline only says that a connection is up.
struct OnlineStatus {
  bool IsOnline = false;
  SocialNetwork::PlayerState State = SocialNetwork::PlayerState::Online;

  QString ToString() const;

  RECORD(OnlineStatus, IsOnline, State)
};
