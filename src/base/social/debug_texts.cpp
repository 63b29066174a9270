// How the social records read in a log.

#include <QStringList>

#include "base/social/profile_data.h"
#include "base/social/social_network.h"

namespace {

QString Text(bool value) { return value ? "True" : "False"; }

}  // namespace

QString SocialNetwork::NameOf(PlayerState state) {
  static const QStringList names = {"Offline", "Online", "InFriendlyRoom", "InCompetitiveRoom",
                                    "WaitingForToGameStart"};
  // The value is the position in the list, so the names must keep the enum's order. 2 reads as
  // InFriendlyRoom, and a value outside the list, such as 9, is printed as its number.
  const int value = static_cast<int>(state);
  return names.value(value, QString::number(value));
}

QString SocialNetwork::NameOf(ErrorCode code) {
  return code == ErrorCode::FailedToGetUserToken ? "FailedToGetUserToken" : "ServerError";
}

QString OnlineStatus::ToString() const {
  return QStringLiteral("OnlineStatus::\nIsOnline: %1\nState: %2\n")
      .arg(Text(IsOnline), NameOf(State));
}

QString UserMiniProfile::ToString() const {
  // All the texts go into one call, which fills the markers in a single pass. With chained calls,
  // a display name containing %5 would itself be taken for a marker.
  return QStringLiteral(
             "MiniProfile::\nUserId: %1\nPlayerId: %2\nAvatarUrl: %3\nDisplayName: %4\n"
             "EnableDebugLogging: %5\n")
      .arg(UserId, PlayerId, AvatarUrl, DisplayName, Text(EnableDebugLogging));
}

QString FriendsList::ToString() const {
  QString text = "FriendsList::\n";
  for (size_t i = 0; i < Friends.size(); ++i) {
    text += QStringLiteral("Friend #%1: %2\n").arg(i).arg(Friends[i]);
  }
  return text;
}

QString FriendRequests::ToString() const {
  QString text = "FriendRequests::\n";
  for (size_t i = 0; i < Requests.size(); ++i) {
    // Only the sender's id is logged from each request.
    text += QStringLiteral("FriendRequest #%1: %2\n").arg(i).arg(Requests[i].UserId);
  }
  return text;
}

QString ProfileData::ToString() const {
  // The block list is left out of the text.
  return "[ProfileData]::\n" + MiniProfile.ToString() + "\n";
}
