/*
 * Builds the rows of an invite list from the known friends and switches single rows on or off,
 * working on values so that a caller must set the returned list again.
 */
#include "room/lobby/online_friends.h"

#include <QVariantMap>

#include "base/social/friends.h"

QVariantList OnlineFriendRows() {
  QVariantList rows;
  for (const PlayerMiniProfile& friend_ : KnownFriends::FriendList) {
    if (friend_.State != SocialNetwork::PlayerState::Online) continue;
    rows.push_back(QVariantMap{{"userId", friend_.UserId},
                               {"avatarUrl", friend_.AvatarUrl},
                               {"name", friend_.DisplayName},
                               {"coins", friend_.Coins},
                               {"level", friend_.Level()},
                               {"interactable", true}});
  }
  return rows;
}

QVariantList WithRowInteractable(QVariantList rows, int row, bool interactable) {
  if (row < 0 || row >= rows.size()) return rows;
  // The map is a copy, so the changed entry has to be written back into the list.
  QVariantMap entry = rows[row].toMap();
  entry["interactable"] = interactable;
  rows[row] = entry;
  return rows;
}
