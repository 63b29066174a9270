/*
 * Plays out friend requests, blocking, likes, nudges and gifts between two or more accounts and
 * checks what each side sees. Most tests act through one player and then read the stored data or
 * the profile as seen by another, because a change such as an accepted request must appear on both
 * sides. A request is named by the uid of its sender, so accepting, rejecting and looking it up
 * all use that uid. The last test lets the server answer by itself and waits for the result, while
 * the others get theirs directly from the call.
 */
#include <thread>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

class FriendsServer : public ServerTest {
 protected:
  FriendsServer() : sami_(NewPlayer()), mona_(NewPlayer()) {
    Set(mona_.Node() + "/ProfileData/MiniProfile/DisplayName", "Mona");
    Set(sami_.Node() + "/ProfileData/MiniProfile/DisplayName", "Sami");
  }

  Json Friends(const Account& player) {
    return Get(player.Node() + "/ProfileData/FriendsList/Friends");
  }
  Json Requests(const Account& player) {
    return Get(player.Node() + "/ProfileData/FriendsRequests/Requests");
  }
  int Add(const Account& from, const Account& to) {
    return Call(from, "addFriend", {{"OtherPlayerId", to.uid}, {"gameVersion", "1"}}).status;
  }
  int Accept(const Account& by, const Account& from) {
    // The id of the request is the uid of the one who sent it, so no id has to be carried over
    // from Add.
    return Call(by, "AcceptFriendRequest", {{"RequestId", from.uid}, {"gameVersion", "1"}}).status;
  }
  Json SeenBy(const Account& viewer, const Account& other) {
    return Reply(viewer, "GetPlayerMiniProfile", {{"otherId", other.uid}});
  }
  // ASSERT macros can be used here because the function returns void, but a failure leaves this
  // helper alone and the calling test goes on.
  void MakeFriends(const Account& one, const Account& other) {
    ASSERT_EQ(Add(one, other), 201);
    ASSERT_EQ(Accept(other, one), 200);
  }

  Account sami_;
  Account mona_;
};

TEST_F(FriendsServer, ARequestIsKeyedBySenderAndAcceptingItChangesBothSides) {
  EXPECT_EQ(Add(sami_, mona_), 201);
  EXPECT_EQ(Add(sami_, mona_), 201);  // Asking again changes nothing.
  const Json requests = Requests(mona_);
  ASSERT_EQ(requests.size(), 1);
  EXPECT_TRUE(requests[sami_.uid].is_object() && !requests[sami_.uid].empty());
  // The status depends on the viewer: 2 for the one who asked, 3 for the one asked, who also gets
  // the RequestId. Later checks show 0 for no relation, 1 for friends and 4 for a player whom the
  // viewer has blocked.
  EXPECT_EQ(SeenBy(sami_, mona_)["FriendshipStatus"]["Status"], 2);
  EXPECT_EQ(SeenBy(mona_, sami_)["FriendshipStatus"],
            Json({{"Status", 3}, {"RequestId", sami_.uid}}));
  const Json pending = Reply(mona_, "FetchFriendRequests")["RequestsList"];
  ASSERT_EQ(pending.size(), 1);
  EXPECT_EQ(pending[0]["RequestId"], sami_.uid);
  EXPECT_EQ(pending[0]["SenderProfile"]["DisplayName"], "Sami");

  // The token decides who accepts: Sami cannot accept his own request.
  EXPECT_EQ(Accept(sami_, sami_), 217);
  EXPECT_EQ(Accept(mona_, sami_), 200);
  EXPECT_EQ(Friends(sami_), Json::array({mona_.uid}));
  EXPECT_EQ(Friends(mona_), Json::array({sami_.uid}));
  EXPECT_EQ(Stat(sami_, "Friends"), 1);
  EXPECT_EQ(Stat(mona_, "Friends"), 1);
  // The last request takes the whole node with it, so the list reads as null and not as empty.
  EXPECT_TRUE(Requests(mona_).is_null());
  EXPECT_EQ(Accept(mona_, sami_), 217);

  const Json list = Reply(sami_, "GetFriendList_V2")["FriendList"];
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0]["UserId"], mona_.uid);
  EXPECT_EQ(list[0]["FriendshipStatus"]["Status"], 1);

  // Mona, who was asked, ends the friendship, and Sami's list and both counts change too.
  EXPECT_EQ(Call(mona_, "RemoveFriend", {{"FriendUid", sami_.uid}}).status, 200);
  EXPECT_TRUE(Friends(sami_).is_null());
  EXPECT_EQ(Stat(sami_, "Friends"), 0);
  EXPECT_EQ(Stat(mona_, "Friends"), 0);
  // With no friends left, the list call gives 201 where it gave a list before.
  EXPECT_EQ(Call(sami_, "GetFriendList_V2").status, 201);
}

TEST_F(FriendsServer, ARejectedRequestIsGoneAndTheSenderMayAskAgain) {
  ASSERT_EQ(Add(sami_, mona_), 201);
  EXPECT_EQ(Call(mona_, "RejectFriendRequest", {{"RequestId", sami_.uid}}).status, 200);
  EXPECT_TRUE(Requests(mona_).is_null());
  EXPECT_EQ(SeenBy(sami_, mona_)["FriendshipStatus"]["Status"], 0);
  EXPECT_EQ(Add(sami_, mona_), 201);
}

TEST_F(FriendsServer, TheLimitCountsThePerksAndHoldsOnBothSides) {
  Set(sami_.Node() + "/ProfileStats/FriendsLimit", 1);
  const Account third = NewPlayer();
  // This fills Sami's limit of one, so the next request he sends is refused at once.
  MakeFriends(sami_, third);
  EXPECT_EQ(Add(sami_, mona_), 216);
  // Mona asks instead; Sami's full list refuses it on accepting, and hers on his side too.
  ASSERT_EQ(Add(mona_, sami_), 201);
  EXPECT_EQ(Accept(sami_, mona_), 216);
  EXPECT_EQ(Stat(sami_, "Friends"), 1);

  // Twenty more with the no-ads bundle.
  Set(sami_.Node() + "/ProfileStats/ActiveNoAdsPurchaseTime", Json{{"value", now_ + kDayMs}});
  // The refused accept left the request in place, so it can be accepted now without asking again.
  EXPECT_EQ(Accept(sami_, mona_), 200);
  EXPECT_EQ(Stat(sami_, "Friends"), 2);
}

TEST_F(FriendsServer, BlockingEndsTheFriendshipAndStopsRequestsGiftsAndNudges) {
  MakeFriends(sami_, mona_);
  EXPECT_EQ(Call(mona_, "NudgePlayer", {{"otherId", sami_.uid}}).status, 200);
  // The second nudge comes too soon and gives 218; the 217 after the block below is the answer to
  // somebody who is no friend.
  EXPECT_EQ(Call(mona_, "NudgePlayer", {{"otherId", sami_.uid}}).status, 218);

  // The name stored is the one that the server knows, not the caller's.
  EXPECT_EQ(Call(sami_, "ReportAndBlock", {{"otherPlayerId", mona_.uid}, {"otherPlayerName", "x"}})
                .status,
            200);
  EXPECT_EQ(Get(sami_.Node() + "/ProfileData/BlockList"), Json({{mona_.uid, "Mona"}}));
  EXPECT_TRUE(Friends(sami_).is_null());
  EXPECT_TRUE(Friends(mona_).is_null());
  EXPECT_EQ(Stat(mona_, "Friends"), 0);
  // The blocked player is told through Blocked, while the one who blocked sees status 4.
  EXPECT_EQ(SeenBy(mona_, sami_)["Blocked"], true);
  EXPECT_EQ(SeenBy(sami_, mona_)["FriendshipStatus"]["Status"], 4);

  EXPECT_EQ(Add(mona_, sami_), 220);
  // The block holds both ways: Sami can't ask Mona either while she is on his list.
  EXPECT_EQ(Add(sami_, mona_), 220);
  EXPECT_EQ(Call(mona_, "SendGift", {{"playerId", sami_.uid}}).status, 220);
  EXPECT_EQ(Call(mona_, "NudgePlayer", {{"otherId", sami_.uid}}).status, 217);
  EXPECT_TRUE(Requests(sami_).is_null());
}

TEST_F(FriendsServer, ALikeIsGivenOnceAndShownOnlyToWhoGaveIt) {
  const Account third = NewPlayer();
  EXPECT_EQ(Reply(sami_, "LikePlayer", {{"otherId", mona_.uid}}), Json({{"Liked", true}}));
  // The second like gives the same reply but is not counted, so Likes stays at 1.
  EXPECT_EQ(Reply(sami_, "LikePlayer", {{"otherId", mona_.uid}}), Json({{"Liked", true}}));
  EXPECT_EQ(Stat(mona_, "Likes"), 1);
  EXPECT_EQ(SeenBy(sami_, mona_)["Liked"], true);
  EXPECT_EQ(SeenBy(third, mona_)["Liked"], false);
  EXPECT_EQ(Call(sami_, "LikePlayer", {{"otherId", sami_.uid}}).status, 400);
  EXPECT_EQ(Call(sami_, "NudgePlayer", {{"otherId", third.uid}}).status, 217);
}

TEST_F(FriendsServer, TheCallsThatTheClientCountsItselfAnswerBeforeTheirNews) {
  ASSERT_EQ(Add(sami_, mona_), 201);
  const auto socket = Connect(sami_);
  socket->Ask({{"op", "listen"}, {"path", sami_.Node() + "/ProfileStats/Friends"}});
  // Takes the value sent on listening, so that the next event is the change made by the accept.
  socket->NextEvent();
  EXPECT_EQ(Accept(mona_, sami_), 200);
  // The news still comes, once the reply has gone.
  EXPECT_EQ(socket->NextEvent()["data"], 1);
}

TEST_F(FriendsServer, AGiftCostsTheSenderOnceADayAndIsOpenedOnce) {
  Set("GameData/GiftData", Json{{"GiftAmount", 100}, {"DailyLimit", 2}});
  const Account third = NewPlayer();
  const Account fourth = NewPlayer();
  const auto send = [&](const Account& to) {
    return Call(sami_, "SendGift", {{"playerId", to.uid}, {"gameVersion", "1"}}).status;
  };
  const std::int64_t coins = Stat(sami_, "Coins");
  EXPECT_EQ(send(mona_), 200);
  // A second gift to the same player on the same day gives 216 and does not use up the limit: the
  // gift to the third player still goes through. The fourth player would be number three of two,
  // hence 218.
  EXPECT_EQ(send(mona_), 216);
  EXPECT_EQ(send(third), 200);
  EXPECT_EQ(send(fourth), 218);
  EXPECT_EQ(Stat(sami_, "Coins"), coins - 200);
  EXPECT_EQ(Get("Resettable/Daily/Gifts/" + sami_.uid), Json({{"Value", {mona_.uid, third.uid}}}));

  const Json gifts = Stat(mona_, "ReceivedGifts");
  ASSERT_EQ(gifts.size(), 1);
  EXPECT_EQ(gifts[0]["SenderId"], sami_.uid);
  const std::string uid = gifts[0]["GiftUid"];
  const std::int64_t hers = Stat(mona_, "Coins");
  EXPECT_EQ(Reply(mona_, "ClaimGift", {{"giftUid", uid}})["Items"],
            R"([{"Id": "Coins", "Amount": 100}])"_j);
  EXPECT_EQ(Stat(mona_, "Coins"), hers + 100);
  EXPECT_TRUE(Stat(mona_, "ReceivedGifts").is_null());
  EXPECT_EQ(Call(mona_, "ClaimGift", {{"giftUid", uid}}).status, 217);
  // The third player has a gift too, but this id belongs to Mona's, and a gift can be opened by
  // its receiver alone.
  EXPECT_EQ(Call(third, "ClaimGift", {{"giftUid", uid}}).status, 217);

  // A new UTC day starts the list again; a short wallet is refused and keeps its coins.
  now_ += kDayMs;
  // The token would not last the day just added, so it is renewed before the next call.
  sami_.token =
      Json::parse(Auth("refresh", {{"refreshToken", sami_.refreshToken}}).body)["idToken"];
  EXPECT_EQ(send(fourth), 200);
  // The old names are gone and not merely added to, so the count of the new day starts at one.
  EXPECT_EQ(Get("Resettable/Daily/Gifts/" + sami_.uid), Json({{"Value", {fourth.uid}}}));
  Set(sami_.Node() + "/ProfileStats/Coins", 99);
  // Mona can receive again and one of two gifts is used, so 219 can come from the wallet alone: 99
  // coins against a price of 100.
  EXPECT_EQ(send(mona_), 219);
  EXPECT_EQ(Stat(sami_, "Coins"), 99);
  EXPECT_EQ(Call(sami_, "SendGift", {{"playerId", sami_.uid}}).status, 400);
}

TEST_F(FriendsServer, SeededPlayersAnswerOnTheServersClock) {
  // Set before Restart, so that the server comes up with it and the answers arrive within the time
  // the test waits.
  speed_ = 50;
  Restart();
  const Account rami = NewPlayer();
  Set("Private/Players/" + mona_.uid + "/Answers", "accept");
  Set("Private/Players/" + rami.uid + "/Answers", "reject");
  Set("GameData/GiftData", Json{{"GiftAmount", 10}, {"DailyLimit", 5}});
  // Polls every 10 milliseconds for about two seconds at most, because the answers come at a
  // moment the test does not control. The condition is checked once more after the last sleep.
  const auto within = [&](const std::function<bool()>& done) {
    for (int tries = 0; tries < 200 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  };
  ASSERT_EQ(Add(sami_, mona_), 201);
  ASSERT_EQ(Add(sami_, rami), 201);
  EXPECT_TRUE(within([&] { return !Friends(sami_).is_null(); }));
  EXPECT_EQ(Friends(sami_), Json::array({mona_.uid}));
  // Read without a further wait, so the gift has to be there as soon as the friendship is.
  EXPECT_EQ(Stat(sami_, "ReceivedGifts")[0]["SenderId"], mona_.uid);
  // The request was stored when Add returned, so an empty list means that it has been answered.
  EXPECT_TRUE(within([&] { return Requests(rami).is_null(); }));
  EXPECT_EQ(SeenBy(sami_, rami)["FriendshipStatus"]["Status"], 0);

  Set("Private/Players/" + rami.uid + "/Answers", "ask-back");
  // With "ask-back", a like is enough for Rami to send a request of his own, which Sami then sees
  // as status 3.
  EXPECT_EQ(Reply(sami_, "LikePlayer", {{"otherId", rami.uid}})["Liked"], true);
  EXPECT_TRUE(within([&] { return !Requests(sami_).is_null(); }));
  EXPECT_EQ(SeenBy(sami_, rami)["FriendshipStatus"]["Status"], 3);
}

}  // namespace
}  // namespace server
