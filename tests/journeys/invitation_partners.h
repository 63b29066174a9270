#pragma once

#include "tests/journeys/online_match.h"

// Two friends, Sami and Mona, each on the other's friends list and tab, in the menu of their own
// app: Sami invites Mona as his partner from a lobby.
class TwoClientsPartner : public OnlineMatch {
 protected:
  void SetUp() override {
    sami_ = &Join("Sami");
    mona_ = &Join("Mona");
    samiUid_ = UidOf(*sami_);
    monaUid_ = UidOf(*mona_);
    for (const auto& [owner, other] : {std::pair{samiUid_, monaUid_}, {monaUid_, samiUid_}}) {
      server.Admin({"set", "Users-V2/" + owner + "/ProfileData/FriendsList/Friends",
                    Json::array({other}).dump()});
      server.Admin({"set", "Users-V2/" + owner + "/ProfileStats/Friends", "1"});
    }
    Pass(1);
    // Each sees the other on the friends tab, which fetches the list anew.
    for (PilotProcess* player : {sami_, mona_}) {
      player->Play({"press ProfileButton", "advance 0.6", "press ProfilePage/ProfileButton",
                    "advance 0.6", "press FriendsListTab", "advance 1", "back", "advance 0.6",
                    "back", "advance 0.6"});
    }
  }

  PilotProcess& Join(const QString& name) {
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    SignInAsGuest(player, name);
    return player;
  }

  // Sami picks the first table of the lobby and invites his one online friend.
  void Invite(const QString& lobby = "competitive") {
    sami_->Play({"lobby " + lobby, "advance 1", "press Tier0", "advance 1"});
    PassUntilSeen(*sami_, "InviteButton", 20);
    sami_->Do("press InviteButton");
    PassUntilSeen(*sami_, "WaitForFriendCanvasGroup", 10);
    PassUntilSeen(*mona_, "AcceptButton", 10);
  }

  // Mona accepts: both land in Sami's room, on seats opposite each other, and each pays the
  // table's fee once.
  void AcceptAndPlay(const QString& lobby) {
    const qint64 samiCoins = Coins(samiUid_);
    const qint64 monaCoins = Coins(monaUid_);
    Invite(lobby);
    mona_->Do("press AcceptButton");
    PassUntil(
        [&] {
          const Json rooms = Json::parse(server.Admin({"rooms"}));
          return !rooms.empty() && rooms[0]["users"].size() == 2;
        },
        20);
    const Json room = ServerRoom();
    EXPECT_EQ(Json::parse(server.Admin({"rooms"})).size(), 1u);
    // The partner takes the seat held opposite the inviter, so the two play as one team.
    const Json& users = room["users"];
    ASSERT_NE(users[0]["seat"], -1);
    ASSERT_NE(users[1]["seat"], -1);
    EXPECT_EQ((users[0]["seat"].get<int>() + 2) % 4, users[1]["seat"].get<int>()) << users.dump();
    for (PilotProcess* player : {sami_, mona_}) {
      PassUntil([&] { return !player->Do("room")["table"].is_null(); }, 60);
      EXPECT_EQ(player->Do("room")["roomId"], room["roomId"]);
    }
    // Each counts the match as one played with the friend that the invitation brought.
    for (const char* name : {"Sami", "Mona"}) {
      const QString analytics = DataFolder::Path(QString(name) + "/analytics.jsonl");
      PassUntil([&] { return ReadFile(analytics).value_or("").contains("invited_friend_success"); },
                10);
    }
    // The handshake is gone once the partner took the room.
    EXPECT_TRUE(Handshake().is_null());
    Pass(3);
    const qint64 fee = samiCoins - Coins(samiUid_);
    EXPECT_GT(fee, 0);
    EXPECT_EQ(monaCoins - Coins(monaUid_), fee);
  }

  qint64 Coins(const std::string& uid) {
    return Json::parse(server.Admin({"get", "Users-V2/" + uid + "/ProfileStats/Coins"}));
  }
  Json Handshake() {
    return Json::parse(
        server.Admin({"get", "Game-Invites/Competitive/" + samiUid_ + "_" + monaUid_}));
  }

  PilotProcess* sami_ = nullptr;
  PilotProcess* mona_ = nullptr;
  std::string samiUid_;
  std::string monaUid_;
};
