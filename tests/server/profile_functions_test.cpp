/*
 * Drives a test server through the life of a player's profile: first write, upgrade, renaming,
 * deletion and the view other players get. The tests act as a client would, over a socket or by
 * calling server functions, and then read the stored tree back with Get, so they check what was
 * kept as well as what was answered. Set puts a state in place directly where no client call is
 * being tested.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Profiles = ServerTest;

TEST_F(Profiles, TheServerCompletesANewProfileAndDecidesItsWallet) {
  const Account me = Guest();
  const auto socket = Connect(me);
  // Stored before the profile exists, to show below that writing the whole node keeps this device
  // entry.
  socket->Ask({{"op", "set"}, {"path", me.Node() + "/PlayerInfo/FCM/device"}, {"data", true}});
  const Json written = R"({
    "ProfileStats": {"Coins": 999999, "Experience": 5000, "CurrentDeviceId": "phone"},
    "PlayerInfo": {"PlayerName": "Sami"},
    "ProfileData": {
      "MiniProfile": {"UserId": "someone", "AvatarUrl": "1#7#000", "EnableDebugFeatures": true},
      "FriendsList": {"Friends": ["stranger"]}}})"_j;
  ASSERT_EQ(socket->Ask({{"op", "set"}, {"path", me.Node()}, {"data", written}})["ok"], true);

  Json profile = Get(me.Node());
  // The written fields are judged one by one: 999999 coins become a new player's coins, Experience
  // is dropped and CurrentDeviceId is kept.
  EXPECT_EQ(profile["ProfileStats"]["Coins"], Stat(NewPlayer(), "Coins"));
  EXPECT_EQ(profile["ProfileStats"]["Experience"], nullptr);
  EXPECT_EQ(profile["ProfileStats"]["CurrentDeviceId"], "phone");
  EXPECT_EQ(profile["PlayerInfo"]["FCM"]["device"], true);
  EXPECT_EQ(profile["ProfileVersion"], 2);
  EXPECT_EQ(profile["MissionsStats"]["SeasonPass"]["Id"], "season");
  EXPECT_EQ(profile["ProfileData"]["FriendsList"], nullptr);
  Json looks = profile["ProfileData"]["MiniProfile"];
  EXPECT_EQ(looks["UserId"], me.uid);
  EXPECT_EQ(looks["EnableDebugFeatures"], nullptr);
  ASSERT_EQ(Text(looks, "PlayerId").size(), 9);
  // The size is asserted first because the id is part of this path.
  EXPECT_EQ(Get("UniqueIds/" + Text(looks, "PlayerId"))["AvatarUrl"], "1#7#000");
  EXPECT_EQ(Reply(me, "GetUserInventory")["Marbles"],
            R"([{"ItemId": "Marble_Solid_0", "EndDate": {"value": -1}, "ItemLevel": 0}])"_j);
}

TEST_F(Profiles, AnOldProfileIsUpgradedWithItsWalletAndId) {
  const Account me = NewPlayer();
  const Json id = Get(me.Node() + "/ProfileData/MiniProfile/PlayerId");
  // This profile has no MiniProfile and no version, so the id must be found again from outside the
  // written node.
  Set(me.Node(), R"({"ProfileStats": {"Coins": 7}, "PlayerInfo": {"PlayerName": "Old"}})"_j);
  Reply(me, "UpdateProfile");
  EXPECT_EQ(Get(me.Node() + "/ProfileData/MiniProfile/PlayerId"), id);
  EXPECT_EQ(Get(me.Node() + "/ProfileData/MiniProfile/DisplayName"), "Old");
  EXPECT_EQ(Get(me.Node() + "/ProfileVersion"), 2);
  EXPECT_EQ(Stat(me, "Coins"), 7);
}

TEST_F(Profiles, TheFirstNamingIsFreeAndTwoChangesFollow) {
  const Account me = NewPlayer();
  const auto rename = [&](const std::string& name) {
    return Call(me, "ChangePlayerName", {{"newName", name}}).status;
  };
  EXPECT_EQ(rename("Admin"), 400);
  EXPECT_EQ(rename("First"), 200);
  Set(me.Node() + "/ProfileStats/FinishedCreatingAccount", true);
  EXPECT_EQ(rename("Second"), 200);
  // Repeating the current name costs nothing: "Second" is the first change, the Arabic name the
  // second, and "Fourth" is refused with 222.
  EXPECT_EQ(rename("Second"), 200);
  EXPECT_EQ(rename(" سامي & co+ "), 200);
  EXPECT_EQ(rename("Fourth"), 222);
  const Json looks = Get(me.Node() + "/ProfileData/MiniProfile");
  EXPECT_EQ(looks["DisplayName"], "سامي & co+");
  EXPECT_EQ(Get("UniqueIds/" + Text(looks, "PlayerId"))["DisplayName"], looks["DisplayName"]);
}

TEST_F(Profiles, ADeletedPlayerLeavesNothingAndCannotComeBack) {
  const Account me = NewPlayer();
  const auto socket = Connect(me);
  const std::string state = me.Node() + "/ProfileData/OnlineStatus/State";
  // A write left for the disconnect could bring the deleted node back, so one is registered before
  // the deletion.
  socket->Ask({{"op", "on-disconnect"}, {"action", "set"}, {"path", state}, {"data", 0}});
  Reply(me, "DeleteProfile");
  EXPECT_EQ(socket->Ask({{"op", "set"}, {"path", state}, {"data", 0}})["ok"], false);
  EXPECT_EQ(Auth("refresh", {{"refreshToken", me.refreshToken}}).status, 401);
  Restart();
  EXPECT_EQ(Get("").dump().find(me.uid), std::string::npos);
}

TEST_F(Profiles, OthersAreDescribedFromTheCallersSide) {
  const Account me = NewPlayer();
  const Account other = NewPlayer();
  const auto profile = [&] { return Reply(me, "GetPlayerMiniProfile", {{"otherId", other.uid}}); };
  Set(other.Node() + "/ProfileData/MiniProfile/BioStatus", "Yalla");
  Set(other.Node() + "/ProfileData/OnlineStatus/State", 2);
  EXPECT_EQ(profile()["Caption"], "Yalla");
  EXPECT_EQ(profile()["FriendshipStatus"]["Status"], 0);
  Set(me.Node() + "/ProfileData/FriendsRequests/Requests/" + other.uid, true);
  // A request from the other player gives Status 3 and carries that player's uid as its RequestId.
  EXPECT_EQ(profile()["FriendshipStatus"], Json({{"Status", 3}, {"RequestId", other.uid}}));

  Set(me.Node() + "/ProfileData/FriendsList/Friends", Json::array({other.uid}));
  Set(other.Node() + "/ProfileData/BlockList/" + me.uid, "Sami");
  const Json state = {
      {"UserId", other.uid}, {"State", 2}, {"Coins", Stat(other, "Coins")}, {"Blocked", true}};
  EXPECT_EQ(Reply(me, "GetPlayerState", {{"otherPlayerId", other.uid}}), state);
  EXPECT_EQ(Reply(me, "GetFriendsStates")["Friends"], Json::array({state}));
  // Blocked tells whether the player asked about has blocked the caller, so the same block entry
  // gives true to one side and false to the other.
  EXPECT_EQ(Reply(other, "GetUserInfo", {{"otherPlayerId", me.uid}})["Blocked"], false);
  EXPECT_EQ(Call(me, "GetPlayerMiniProfile", {{"otherId", "bot"}}).status, 404);
}

}  // namespace
}  // namespace server
