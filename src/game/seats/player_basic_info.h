#pragma once

#include <QString>

// Who sits on a seat, sends an invitation or waits in a lobby.
struct PlayerBasicInfo {
  // Takes HasSeasonPass from the mini-profiles fetched so far; a later one does not change it.
  PlayerBasicInfo(QString userId, QString displayName, QString avatarUrl);

  QString UserId;
  QString DisplayName;
  QString AvatarUrl;
  bool HasSeasonPass = false;
};
