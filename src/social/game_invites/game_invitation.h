#pragma once

#include <QString>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

// One invitation to play, as it lies in a player's incoming list and in a partner handshake: a
// friendly one into the inviter's room, or a partner one for a competitive or quick match.
struct GameInvitation {
  enum class Type { Friendly, Competitive, QuickMode };
  enum class Status { Pending, Accepted, Rejected, Wait, ReadyToJoin, Joined, Faulted, Canceled };
  // Why a partner handshake ended without a match.
  enum class FailCause { Rejected, Faulted, Canceled };

  qint32 Id = 0;
  Type InvitationType = Type::Friendly;
  JDateTime TimeCreated;
  Status Status_ = Status::Pending;
  QString TierId;
  bool IsComplex = false;
  QString SenderName;
  QString AvatarUrl;
  QString SenderId;
  QString SenderOnlineVersion;
  QString RoomName;
  RECORD(GameInvitation, Id, InvitationType, TimeCreated, Status_, TierId, IsComplex, SenderName,
         AvatarUrl, SenderId, SenderOnlineVersion, RoomName)

  // A new pending invitation from the signed-in player, made at `now`. `random` lies in
  // [0, kIdSpread).
  static constexpr qint32 kIdSpread = 89897787;
  static GameInvitation Create(const QString& roomName, Type type, JDateTime now, qint32 random);
  static GameInvitation Create(const QString& roomName, Type type);

  // The id of an invitation made at `now`: the wrapped 32-bit sum of `random` and the time's low
  // bits, made positive (but for the one value that has no positive twin).
  static qint32 IdFor(JDateTime now, qint32 random);

  // Partner invitations go through a handshake; any other type, even one unknown here, is taken
  // as friendly.
  bool IsPartner() const {
    return InvitationType == Type::Competitive || InvitationType == Type::QuickMode;
  }
  // A sender is one user id: a record without one, or with a path in its place, is nobody's.
  bool HasSender() const;

  QString ToString() const;
};

QString NameOf(GameInvitation::Status status);
QString NameOf(GameInvitation::FailCause cause);
