#pragma once

#include <QString>
#include <string>

#include "account/player/pelmora_player.h"
#include "engine/json.h"
#include "server/server.h"

// Players made on the local server as the signed-in player's friends: `count` of them, every
// third one online, each with a name, a picture and a player id of its own. `name(i)` may name
// any of them otherwise, as a sixty-letter name does.
inline std::vector<std::string> SeedFriends(
    server::Server& local, int count,
    const std::function<QString(int)>& name = [](int i) { return QString("Friend %1").arg(i); }) {
  std::vector<std::string> ids;
  std::string list = "[";
  for (int i = 0; i < count; ++i) {
    const std::string uid = "friends-tab-" + std::to_string(i);
    const QString shown = name(i);
    const QString profile = QString(R"({"ProfileStats": {"Coins": %1, "Friends": 1},
            "ProfileData": {"MiniProfile": {"UserId": "%2", "PlayerId": "%3", "DisplayName": %4,
              "AvatarUrl": "1#%5#000"}, "OnlineStatus": {"IsOnline": %6, "State": %7},
              "FriendsList": {"Friends": ["%8"]}}})")
                                .arg(1000 * (i + 1))
                                .arg(QString::fromStdString(uid))
                                .arg(700'000'000 + i)
                                .arg(QString::fromStdString(Json(shown.toStdString()).dump()))
                                .arg(i % 12)
                                .arg(i % 3 == 0 ? "true" : "false")
                                .arg(i % 3 == 0 ? 1 : 0)
                                .arg(PelmoraPlayer::GetUserId());
    local.Admin({"set", "Users-V2/" + uid, profile.toStdString()});
    list += (i ? ",\"" : "\"") + uid + "\"";
    ids.push_back(uid);
  }
  const std::string own = PelmoraPlayer::LocalPlayerDataPath().toStdString();
  local.Admin({"set", own + "ProfileData/FriendsList/Friends", list + "]"});
  local.Admin({"set", own + "ProfileStats/Friends", std::to_string(count)});
  return ids;
}
