/*
 * Builds invitations, checks their sender and gives names to their states for the log. Create
 * fills in the signed-in player as sender and leaves the tier, the complex flag and the online
 * version for the caller to set.
 */
#include "social/game_invites/game_invitation.h"

#include <QRandomGenerator>
#include <algorithm>

#include "account/player/pelmora_player.h"
#include "engine/json.h"
#include "kits/cloud/auth_kit.h"

// With random 5 and low time bits 3 the id is 8. With random 1 and low bits 0xFFFFFFFE the sum is
// 0xFFFFFFFF, which is -1 as a signed number, so the id becomes 1.
qint32 GameInvitation::IdFor(JDateTime now, qint32 random) {
  // Unsigned, so that the sum wraps as the stored ids always have, without undefined behaviour.
  const quint32 sum = quint32(random) + quint32(quint64(now.value) & 0xffffffffu);
  const quint32 magnitude = qint32(sum) < 0 ? 0u - sum : sum;
  return qint32(magnitude);
}

GameInvitation GameInvitation::Create(const QString& roomName, Type type, JDateTime now,
                                      qint32 random) {
  const UserMiniProfile& own = PelmoraPlayer::MiniProfile();
  // The server takes a record into another's list only under the writer's own id.
  const auto user = PelmoraPlayer::FirebaseUser();
  return {.Id = IdFor(now, random),
          .InvitationType = type,
          .TimeCreated = now,
          .SenderName = own.DisplayName,
          .AvatarUrl = own.AvatarUrl,
          .SenderId = user ? user->uid : own.UserId,
          .RoomName = roomName};
}

GameInvitation GameInvitation::Create(const QString& roomName, Type type) {
  // The upper bound is exclusive, which keeps the number within the range that Create asks for.
  const auto random = qint32(QRandomGenerator::global()->bounded(kIdSpread));
  return Create(roomName, type, JDateTime::NowTimestamp(), random);
}

// The id becomes part of database paths, where "/" would lead to another node and the other signs
// but "_" are not allowed in a key. The "_" is refused because it joins the two ids of a handshake
// key.
bool GameInvitation::HasSender() const {
  static const QString kNotInAKey = "/.#$[]_";
  return !SenderId.isEmpty() &&
         std::ranges::none_of(SenderId, [](QChar c) { return kNotInAKey.contains(c); });
}

QString GameInvitation::ToString() const { return ToJsonText(*this); }

// The names must stay in the order of the enum. A value beyond the table, such as 9 from a stored
// record, is shown as its number.
QString NameOf(GameInvitation::Status status) {
  static const char* const kNames[] = {"Pending",     "Accepted", "Rejected", "Wait",
                                       "ReadyToJoin", "Joined",   "Faulted",  "Canceled"};
  const auto index = size_t(status);
  return index < std::size(kNames) ? kNames[index] : QString::number(index);
}

QString NameOf(GameInvitation::FailCause cause) {
  static const char* const kNames[] = {"Rejected", "Faulted", "Canceled"};
  const auto index = size_t(cause);
  return index < std::size(kNames) ? kNames[index] : QString::number(index);
}
