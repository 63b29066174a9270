#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Intruders = ServerTest;

TEST_F(Intruders, AFunctionActsForItsTokenWhoeverTheFormNames) {
  const Account victim = NewPlayer();
  const Account intruder = NewPlayer();
  Reply(victim, "EnterGame", {{"tierId", "low"}});
  Fields form = {{"tierId", "low"},       {"gameStats", "{}"},          {"rewardId", "Daily_Gift"},
                 {"itemType", "Marbles"}, {"itemId", "Marble_Swirl_1"}, {"newName", "Renamed"}};
  for (const char* field : {"userId", "UserId", "uid", "playerId", "otherPlayerId"}) {
    form.emplace_back(field, victim.uid);
  }
  const Account noToken, uidAsToken{.token = victim.uid}, wrongKind{.token = victim.refreshToken};
  const auto victimsData = [&] {
    return Json{Get(victim.Node()), Get("Private/Players/" + victim.uid)};
  };

  const Json before = victimsData();
  for (const char* function :
       {"EnterGame", "WinGame", "LoseGame", "FriendlyGameEnd", "ClaimReward", "ClaimLevelUpReward",
        "ClaimRewardedMysteryBox_V2", "BuyItem", "GetUserInventory", "UpdateDefaultItems",
        "UpdateProfile", "ChangePlayerName", "GetUserInfo", "GetPlayerState", "DeleteProfile"}) {
    SCOPED_TRACE(function);
    for (const Account& nobody : {noToken, uidAsToken, wrongKind}) {
      EXPECT_EQ(Call(nobody, function, form).status, 401);
    }
    EXPECT_EQ(Call(intruder, function, form).status, 200);
    EXPECT_EQ(victimsData(), before);
  }
}

TEST_F(Intruders, APlayersTokenOpensNoOtherDoor) {
  const Account me = NewPlayer();
  const struct {
    std::string token, method, target, body;
  } cases[] = {
      {me.token, "POST", "/admin", "word=get&word=Private"},
      {me.token, "GET", "/publisher/api/player", ""},
      {me.token, "GET", "/rooms/socket", ""},
      {"", "GET", "/rooms/socket", ""},
      {"", "POST", "/rooms/joinById", R"({"roomId": "any"})"},
      {"", "POST", "/auth/refresh", Json{{"refreshToken", me.token}}.dump()},
      {"", "POST", "/auth/profile", Json{{"uid", me.uid}, {"displayName", "X"}}.dump()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Http(c.method, c.target, c.body, {{"Authorization", "Bearer " + c.token}}).status,
              401)
        << c.target;
  }
}

TEST_F(Intruders, ASocketCannotLeaveWritesOrListenersOnAnothersData) {
  const Account victim = NewPlayer();
  const auto socket = Connect(NewPlayer());
  const std::string coins = victim.Node() + "/ProfileStats/Coins";
  EXPECT_EQ(socket->Ask({{"op", "listen"}, {"path", coins}})["status"], 403);
  EXPECT_EQ(socket->Ask({{"op", "on-disconnect"}, {"action", "remove"}, {"path", coins}})["status"],
            403);
  EXPECT_EQ(socket->Ask({{"op", "auth"}, {"token", victim.uid}})["status"], 401);
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", coins}})["status"], 403);
}

}  // namespace
}  // namespace server
