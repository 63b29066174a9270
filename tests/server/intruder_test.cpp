/*
 * Drives the server as clients that ask for more than their token allows and checks both the
 * status and the stored data. Players come from the fixture, and requests go through function
 * calls, plain HTTP and a socket, while Get reads the database directly to show whether anything
 * changed. In these tests 401 answers a caller whose token is not accepted, and 403 a known player
 * who may not do what was asked. Several tests carry state from one case to the next, so the order
 * of their cases matters.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Intruders = ServerTest;

// Each function must take the player from the token alone. The intruder's calls succeed, but on
// the intruder's own data, although the form names the victim.
TEST_F(Intruders, AFunctionActsForItsTokenWhoeverTheFormNames) {
  const Account victim = NewPlayer();
  const Account intruder = NewPlayer();
  Reply(victim, "EnterGame", {{"tierId", "first"}});
  // One form goes to every function below, so it carries the fields of them all together.
  Fields form = {{"tierId", "first"},     {"gameStats", "{}"},          {"rewardId", "Daily_Gift"},
                 {"itemType", "Marbles"}, {"itemId", "Marble_Swirl_1"}, {"newName", "Renamed"}};
  // The victim's uid goes in under five spellings, so a function that picked its player from one
  // of these fields would change the victim's data.
  for (const char* field : {"userId", "UserId", "uid", "playerId", "otherPlayerId"}) {
    form.emplace_back(field, victim.uid);
  }
  // Three callers that are nobody: one with no token set, one giving a uid as its token, and one
  // giving a real refresh token where the token for calls belongs.
  const Account noToken, uidAsToken{.token = victim.uid}, wrongKind{.token = victim.refreshToken};
  // Reads both the victim's own node and the private one afresh at each call, so a change in
  // either shows.
  const auto victimsData = [&] {
    return Json{Get(victim.Node()), Get("Private/Players/" + victim.uid)};
  };

  // Taken after the victim entered the game, so that the effects of that call belong to the
  // baseline.
  const Json before = victimsData();
  // The same intruder makes every call and each must answer 200, so the function that deletes the
  // profile comes last.
  for (const char* function :
       {"EnterGame", "WinGame", "LoseGame", "FriendlyGameEnd", "ClaimReward", "ClaimLevelUpReward",
        "ClaimRewardedMysteryBox_V2", "BuyItem", "GetUserInventory", "UpdateDefaultItems",
        "UpdateProfile", "ChangePlayerName", "GetUserInfo", "GetPlayerState", "DeleteProfile"}) {
    SCOPED_TRACE(function);
    for (const Account& nobody : {noToken, uidAsToken, wrongKind}) {
      EXPECT_EQ(Call(nobody, function, form).status, 401);
    }
    EXPECT_EQ(Call(intruder, function, form).status, 200);
    // Compared after the refused calls and the accepted one, so it covers all four.
    EXPECT_EQ(victimsData(), before);
  }
}

TEST_F(Intruders, APlayersTokenOpensNoOtherDoor) {
  const Account me = NewPlayer();
  // A player's token fails on the admin, publisher and room socket routes. The cases with an empty
  // token send a bare "Bearer " header, and the refresh case offers the player's ordinary token in
  // the body as if it were a refresh token.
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
  const Account me = NewPlayer();
  const auto socket = Connect(me);
  const std::string coins = victim.Node() + "/ProfileStats/Coins";
  // These two requests come before the auth below, while the socket is still signed in, hence 403
  // and not 401.
  EXPECT_EQ(socket->Ask({{"op", "listen"}, {"path", coins}})["status"], 403);
  EXPECT_EQ(socket->Ask({{"op", "on-disconnect"}, {"action", "remove"}, {"path", coins}})["status"],
            403);
  EXPECT_EQ(socket->Ask({{"op", "auth"}, {"token", victim.uid}})["status"], 401);
  // The refused token signed the socket out: it no longer reads or writes as the player it was.
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", coins}})["status"], 401);
  const std::string name = me.Node() + "/PlayerInfo/PlayerName";
  // The path is the player's own, so only the lost sign-in can refuse this write.
  EXPECT_EQ(socket->Ask({{"op", "set"}, {"path", name}, {"data", "Other"}})["ok"], false);
  EXPECT_EQ(Get(name), "Sami");
  // Nor is the handshakes' folder anyone's inbox.
  const Json list = {{"Value", Json::array({{{"Id", 1}, {"InvitationType", 1}}})}};
  // "Competitive" stands in the path where a player's inbox has the uid, so no player owns this
  // one.
  EXPECT_EQ(
      Http("PUT", "/db/Game-Invites/Competitive/In.json?auth=" + me.token, list.dump()).status,
      403);
  EXPECT_TRUE(Get("Game-Invites/Competitive/In").is_null());
}

// The profile write itself is accepted with 200, but the display name is chosen by the server: the
// trimmed display name, else the player name, else an empty one. So " ADMIN " with "Sami" gives
// "Sami", " Mona " gives "Mona", and "" with " Admin" gives "".
TEST_F(Intruders, NoReservedOrOverlongNameGetsInThroughTheFirstWrite) {
  const std::string overlong(61, 'x');
  const struct {
    std::string displayName, playerName, taken;
  } cases[] = {
      {" ADMIN ", "Sami", "Sami"},
      {" Mona ", "admin", "Mona"},
      {"", " Admin", ""},
      {overlong, overlong, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayName + "/" + c.playerName);
    // A guest, because the PUT below has to be the first write of the profile.
    const Account me = Guest();
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"PlayerInfo", {{"PlayerName", c.playerName}}},
                          {"ProfileData", {{"MiniProfile", {{"DisplayName", c.displayName}}}}}};
    ASSERT_EQ(Http("PUT", "/db/" + me.Node() + ".json?auth=" + me.token, profile.dump()).status,
              200);
    const std::string name = me.Node() + "/ProfileData/MiniProfile/DisplayName";
    EXPECT_EQ(Get(name), c.taken);
    // Only the cases left without a name go on, since they are the ones that a later update could
    // still fill.
    if (!c.taken.empty()) continue;
    // Nor later, through the account's name that the player writes themselves.
    ASSERT_EQ(Http("PUT", "/db/" + me.Node() + "/PlayerInfo/PlayerName.json?auth=" + me.token,
                   R"("admin")")
                  .status,
              200);
    Reply(me, "UpdateProfile");
    EXPECT_EQ(Get(name), "");
  }
}

TEST_F(Intruders, ABannedPlayerNeitherCallsFunctionsNorJoinsRooms) {
  const Account me = NewPlayer();
  const Json wallet = Stat(me, "Coins");
  const auto join = [&] {
    const Json request = {{"name", "PelmoraRoom"},
                          {"options", {{"OnlineVersion", "3.28.6"}, {"LobbyType", 1}}}};
    return Http("POST", "/rooms/joinOrCreate", request.dump(),
                {{"Authorization", "Bearer " + me.token}})
        .status;
  };
  // Gives the player a device id, so that the bans of "phone" below reach this account.
  Set(me.Node() + "/ProfileStats/CurrentDeviceId", "phone");
  // Each ban stays in force until a later case lifts it with "0". The account's ban is lifted
  // before the device's begins, so the fifth case gets its 403 from the device alone.
  const struct {
    std::vector<std::string> ban;
    int status;
  } cases[] = {
      {{"ban", me.uid}, 403},      {{"ban", me.uid, "0"}, 200},  {{"ban", me.uid, "5"}, 403},
      {{"ban", me.uid, "0"}, 200}, {{"ban", "phone", "5"}, 403}, {{"ban", "phone", "0"}, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ban[1] + " " + std::to_string(c.ban.size()));
    server_->Admin(c.ban);
    EXPECT_EQ(Call(me, "GetUserInventory").status, c.status);
    EXPECT_EQ(join(), c.status);
    // What tells the client of the ban still answers.
    EXPECT_EQ(Call(me, "CheckPlayerBanStatus", {{"userId", me.uid}}).status, 200);
    // The reward is claimed only while banned. It thus stays unclaimed in the permitted rounds,
    // and the coins can be held against the first reading throughout.
    if (c.status != 403) continue;
    EXPECT_EQ(Call(me, "ClaimReward", {{"rewardId", "Daily_Gift"}}).status, 403);
    EXPECT_EQ(Stat(me, "Coins"), wallet);
  }
}

// A banned player was refused by the functions and the rooms, but wrote his bio, avatar and
// presence through the database and put an invitation into a friend's inbox; and one write of
// another device id lifted a ban of his device.
TEST_F(Intruders, ABanHoldsOnEveryTransportAndOnEveryDeviceThatThePlayerNamed) {
  const Account me = NewPlayer();
  const Account other = NewPlayer();
  Befriend(me, other);
  const auto put = [&](const std::string& path, const Json& value) {
    return Http("PUT", "/db/" + path + ".json?auth=" + me.token, value.dump()).status;
  };
  const std::string device = me.Node() + "/ProfileStats/CurrentDeviceId";
  ASSERT_EQ(put(device, "phone"), 200);
  // The second write makes "tablet" the current device, so the ban of "phone" holds only if the
  // server remembers earlier ids too.
  ASSERT_EQ(put(device, "tablet"), 200);
  server_->Admin({"ban", "phone", "5"});
  EXPECT_EQ(Call(me, "GetUserInventory").status, 403);

  const std::string mini = me.Node() + "/ProfileData/MiniProfile";
  const std::string inbox = "Game-Invites/" + other.uid + "/In";
  const Json invitation = {
      {"Value", Json::array({{{"Id", 7}, {"InvitationType", 0}, {"SenderId", me.uid}}})}};
  // Opened after the ban: a banned player may still connect and read, and is refused at each
  // write.
  const auto socket = Connect(me);
  const struct {
    std::string path;
    Json value;
  } writes[] = {
      {mini + "/BioStatus", "banned but loud"},
      {mini + "/AvatarUrl", "avatar_2"},
      {me.Node() + "/ProfileData/OnlineStatus", {{"IsOnline", true}, {"State", 2}}},
      {inbox, invitation},
      {device, "laptop"},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.path);
    const Json before = Get(write.path);
    EXPECT_EQ(put(write.path, write.value), 403);
    EXPECT_EQ(socket->Ask({{"op", "set"}, {"path", write.path}, {"data", write.value}})["status"],
              403);
    // A write left for the moment of disconnection must be refused when it is asked for, as it
    // would otherwise be a way to write later.
    EXPECT_EQ(socket->Ask({{"op", "on-disconnect"},
                           {"action", "set"},
                           {"path", write.path},
                           {"data", write.value}})["status"],
              403);
    EXPECT_EQ(Get(write.path), before);
  }
  // What tells the client of the ban, and what it reads of its own, still answer.
  EXPECT_EQ(Call(me, "CheckDeviceBans", {{"deviceId", "phone"}}).status, 200);
  EXPECT_EQ(socket->Ask({{"op", "get"}, {"path", mini}})["ok"], true);

  server_->Admin({"ban", "phone", "0"});
  // The same kind of write passes once the ban is lifted, which shows that the ban was what
  // refused it.
  EXPECT_EQ(put(mini + "/BioStatus", "back"), 200);
  EXPECT_EQ(Call(me, "GetUserInventory").status, 200);
}

}  // namespace
}  // namespace server
