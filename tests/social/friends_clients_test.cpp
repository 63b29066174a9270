/*
 * Runs the friend list, friend request and gifting clients against a local server. The signed-in
 * client is driven through its own classes, while the other players act by plain HTTP calls that
 * carry their own tokens. Callbacks append short words to calls_, and each step compares Outcome()
 * with the word it expects before the next one begins. What the server holds is read and set
 * through its Admin commands, so a test can check both sides of a friendship or a gift.
 */
#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/text/language.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "server/net/fetch.h"
#include "social/friends/friend_list_manager.h"
#include "social/friends/friend_requests_manager.h"
#include "social/gifts/gifting_system.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

using SocialNetwork::ErrorCode;

// The signed-in client, and a second player, Mona, who acts through the same server's wire.
class FriendsClients : public CloudTest {
 protected:
  void SetUp() override {
    // Comes first, since Join and the Admin call below need the server and uid_.
    CloudTest::SetUp();
    std::tie(mona_, monaToken_) = Join("Mona Lisa");
    server_->Admin({"set", Node(uid_) + "/ProfileData/MiniProfile/DisplayName", R"("Sami")"});
    PelmoraPlayer::MiniProfile().UserId = uid_;
    UseKit(true);
  }

  // The two flags are always opposite, so a test that passes has used the transport it asked for
  // and cannot have fallen back on the other.
  static void UseKit(bool kit) {
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(kit);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(!kit);
  }

  // A new player with a profile and a name: the uid and the token.
  std::pair<QString, std::string> Join(const std::string& name) {
    const Json session = Json::parse(Send("POST", "/auth/guest", "{}").body);
    const std::string uid = session["user"]["uid"];
    const std::string token = session["idToken"];
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"ProfileData", {{"MiniProfile", {{"DisplayName", name}}}}}};
    // The profile is written with the new player's own token, as a client would do it.
    EXPECT_EQ(Send("PUT", "/db/Users-V2/" + uid + ".json?auth=" + token, profile.dump()).status,
              200);
    return {QString::fromStdString(uid), token};
  }
  // `function` called by the player with this token, as their own client would.
  server::Response As(const std::string& token, const std::string& function,
                      server::Fields fields) {
    // `fields` is taken by value, so adding the token does not change the caller's list.
    fields.emplace(fields.begin(), "Token", token);
    return Send("POST", "/functions/" + function + "/", fields.ToForm(),
                {{"Content-Type", "application/x-www-form-urlencoded"}});
  }
  static std::string Node(const QString& uid) { return "Users-V2/" + uid.toStdString(); }
  server::Response Send(const std::string& method, const std::string& target,
                        const std::string& body, const server::Fields& headers = {}) {
    return server::Fetch(server_->Address(), method, target, body, headers);
  }
  server::Response AsMona(const std::string& function, const server::Fields& fields) {
    return As(monaToken_, function, fields);
  }
  // A node that does not exist reads as JSON null, which the block list check relies on.
  Json Stored(const QString& path) {
    return Json::parse(server_->Admin({"get", path.toStdString()}));
  }

  QString mona_;
  std::string monaToken_;
  const Spy code{"code", &calls_};
  // The error is written as its number, so "failed 0" and "failed 1" below are two different
  // ErrorCode values.
  const FriendListManager::FailCallback failedWith{
      AppOwner(), [this](ErrorCode error) { calls_ << Format("failed {0}", int(error)); }};
};

// The requests come the same way over the kit's socket and over REST.
class FriendsRequestsLive : public FriendsClients, public testing::WithParamInterface<bool> {};
// Bool() gives false and true: REST on one run, the kit on the other.
INSTANTIATE_TEST_SUITE_P(Transports, FriendsRequestsLive, testing::Bool());

TEST_P(FriendsRequestsLive, ARequestArrivesLiveIsAcceptedAndEndsOnBothSides) {
  UseKit(GetParam());
  auto* requests = scene().Add<FriendRequestsManager>();
  RunFor(0.5);
  // Two changes in quick succession: the profiles asked for by the first are not listed twice.
  const auto [rami, ramiToken] = Join("Rami");
  ASSERT_EQ(AsMona("addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 201);
  ASSERT_EQ(As(ramiToken, "addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 201);
  // Waits for two or more, and the exact count is checked a second later. A profile listed twice
  // would make it 3, which a wait for exactly 2 could miss.
  ASSERT_TRUE(RunUntil([&] { return requests->Requests.size() >= 2; }, 5));
  RunFor(1);
  ASSERT_EQ(requests->Requests.size(), 2);
  const auto mine = [&](const QString& uid) {
    return std::ranges::find(requests->Requests, uid, &FriendRequest::RequestId);
  };
  ASSERT_NE(mine(mona_), requests->Requests.end());
  EXPECT_EQ(mine(mona_)->SenderProfile.DisplayName, "Mona Lisa");
  EXPECT_EQ(mine(rami)->SenderProfile.DisplayName, "Rami");
  EXPECT_EQ(requests->RequestsNotified.size(), 2);
  // Rami calls RemoveFriend while his request is still unanswered. The rejection that follows must
  // report done all the same, and the live list must drop to Mona's request alone.
  ASSERT_EQ(As(ramiToken, "RemoveFriend", {{"FriendUid", uid_.toStdString()}}).status, 200);
  FriendListManager::RejectRequest(rami, done, failedWith);
  EXPECT_EQ(Outcome(), "done");
  EXPECT_TRUE(RunUntil([&] { return requests->Requests.size() == 1; }, 5));

  FriendListManager::AcceptRequest(mona_, code, failedWith);
  EXPECT_EQ(Outcome(), "code 200");
  // The server took the request away, which the list follows.
  EXPECT_TRUE(RunUntil([&] { return requests->Requests.empty(); }, 5));
  // Filled from the callback by reference, so it may be read only after Outcome() has returned
  // "list".
  std::vector<PlayerMiniProfile> friends;
  FriendListManager::GetFriendList({AppOwner(),
                                    [&](const std::vector<PlayerMiniProfile>& list) {
                                      friends = list;
                                      calls_ << "list";
                                    }},
                                   failedWith);
  ASSERT_EQ(Outcome(), "list");
  ASSERT_EQ(friends.size(), 1);
  EXPECT_EQ(friends[0].UserId, mona_);
  EXPECT_EQ(friends[0].FriendshipStatus.Status, FriendStatus::Friends);
  // Read from Mona's node: accepting raises the count of the other player too, not just that of
  // the one who accepts.
  EXPECT_EQ(Stored("Users-V2/" + mona_ + "/ProfileStats/Friends"), 1);

  FriendListManager::RemoveFriend(mona_, done, failedWith);
  EXPECT_EQ(Outcome(), "done");
  // With no friends left the list callback still runs, with an empty list, and the failure
  // callback does not.
  FriendListManager::GetFriendList({AppOwner(),
                                    [&](const std::vector<PlayerMiniProfile>& list) {
                                      calls_ << Format("list {0}", int(list.size()));
                                    }},
                                   failedWith);
  EXPECT_EQ(Outcome(), "list 0");

  // Now the request goes the other way. 201 means that a request was made, where accepting one
  // gave 200, and Mona names it by the uid of the player who asked.
  FriendListManager::AddFriend(mona_, code, failedWith);
  EXPECT_EQ(Outcome(), "code 201");
  EXPECT_EQ(AsMona("RejectFriendRequest", {{"RequestId", uid_.toStdString()}}).status, 200);
}

TEST_F(FriendsClients, FailuresReachTheCallerAndLeaveTheBlockListAlone) {
  // 202 and 201 lie in the HTTP success range, yet these calls count them as failures: a status
  // must be the expected one, not just any 2xx.
  Script("GetFriendList_V2", 202);
  FriendListManager::GetFriendList({}, failedWith);
  EXPECT_EQ(Outcome(), "failed 1");
  Script("ReportAndBlock", 201);
  FriendListManager::ReportAndBlock(mona_, "Mona", done, failedWith);
  EXPECT_EQ(Outcome(), "failed 1");
  // The local block list changes only once the server has agreed, so the refused call must leave
  // no mark.
  EXPECT_FALSE(PelmoraPlayer::LocalPlayer().IsBlocked(mona_));
  // Status 0 takes the scripted answer away, so the next call reaches the server's own function
  // and really stores the block.
  Script("ReportAndBlock", 0);

  int changes = 0;
  // Subscribed after the refused call, so the count starts with the block that succeeds.
  FriendListManager::BlockListChanged.Subscribe(AppOwner(), [&] { ++changes; });
  FriendListManager::ReportAndBlock(mona_, "Mona", done, failedWith);
  EXPECT_EQ(Outcome(), "done");
  EXPECT_TRUE(PelmoraPlayer::LocalPlayer().IsBlocked(mona_));
  // The stored name is the "Mona Lisa" of her profile, not the "Mona" that was passed in.
  EXPECT_EQ(Stored("Users-V2/" + uid_ + "/ProfileData/BlockList"),
            Json({{mona_.toStdString(), "Mona Lisa"}}));
  // The block works on the server as well: the same call gives 201 when the player is not blocked.
  EXPECT_EQ(AsMona("addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 220);

  FriendListManager::UnBlockPlayer(mona_, done, failedWith);
  EXPECT_EQ(Outcome(), "done");
  EXPECT_FALSE(PelmoraPlayer::LocalPlayer().IsBlocked(mona_));
  EXPECT_TRUE(Stored("Users-V2/" + uid_ + "/ProfileData/BlockList").is_null());
  // An id that was not blocked is still written away, and still told of.
  FriendListManager::UnBlockPlayer("nobody", done, failedWith);
  EXPECT_EQ(Outcome(), "done");
  // One for the block, one for the unblock and one for "nobody", which makes 3.
  EXPECT_EQ(changes, 3);

  // Signed out, the two calls fail with different codes: adding a friend gives 0 and unblocking
  // gives 1.
  CloudApp::Instance()->auth->SignOut();
  FriendListManager::AddFriend(mona_, code, failedWith);
  EXPECT_EQ(Outcome(), "failed 0");
  FriendListManager::UnBlockPlayer(mona_, done, failedWith);
  EXPECT_EQ(Outcome(), "failed 1");
}

TEST_F(FriendsClients, TheDailyGiftIsRefusedBeforeAskingAndComesBackTheNextDay) {
  // The gift settings and the 500 coins are set twice, on the server here and in the client's
  // catalogue and stats below. The client decides by its own copy before it asks, so the two have
  // to agree.
  server_->Admin({"set", "GameData/GiftData", R"({"GiftAmount": 100, "DailyLimit": 3})"});
  server_->Admin({"set", "GameData/UnlockLevels/SendFreeGift", "0"});
  server_->Admin({"set", "Users-V2/" + uid_.toStdString() + "/ProfileStats/Coins", "500"});
  auto catalogue = std::make_shared<GameData>();
  catalogue->GiftData = {.GiftAmount = 100, .DailyLimit = 3};
  Catalogue::Current = catalogue;
  PelmoraPlayer::Stats().Coins = 500;
  GiftingSystem* gifts = GiftingSystem::Instance();
  gifts->Init();
  RunFor(0.5);

  EXPECT_TRUE(GiftingSystem::CanSend(mona_));
  GiftingSystem::SendGift(mona_, code);
  EXPECT_EQ(Outcome(), "code 200");
  EXPECT_FALSE(GiftingSystem::CanSend(mona_));
  // Empties the request log, so the check below sees just what the second send does. It finds
  // nothing: the 216 was given without asking the server.
  TakeRequests();
  GiftingSystem::SendGift(mona_, code);
  EXPECT_EQ(Outcome(), "code 216");
  EXPECT_TRUE(TakeRequests().empty());
  GiftingSystem::SendGift("", code);
  EXPECT_EQ(Outcome(), "code 401");

  // Mona opens it, once.
  const Json received = Stored("Users-V2/" + mona_ + "/ProfileStats/ReceivedGifts");
  ASSERT_EQ(received.size(), 1);
  const std::string giftUid = received[0]["GiftUid"];
  EXPECT_EQ(AsMona("ClaimGift", {{"giftUid", giftUid}}).status, 200);
  // The second claim is refused and pays nothing. The balance counts from 5000 although Join sent
  // 0, so one claim gives 5100 where two would have given 5200.
  EXPECT_EQ(AsMona("ClaimGift", {{"giftUid", giftUid}}).status, 217);
  EXPECT_EQ(Stored("Users-V2/" + mona_ + "/ProfileStats/Coins"), 5000 + 100);

  // After midnight the server has emptied the list, and the client reads it again.
  server_->Admin({"set", "Resettable/Daily/Gifts/" + uid_.toStdString(), "null"});
  // Moves the client's clock by 86,400,000 ms, exactly one day, so the date changes whatever the
  // time is now.
  Clock::SetUnixMs(Clock::UnixMs() + 24 * 60 * 60 * 1000);
  // The answer is not checked, because the list of gifts already sent has to be read again first.
  // The poll below gives that read up to 5 seconds.
  GiftingSystem::CanSend(mona_);
  EXPECT_TRUE(RunUntil([&] { return GiftingSystem::CanSend(mona_); }, 5));

  GiftingSystem::ClaimGift(
      "", Callback<GiftingSystem::ClaimGiftStatus>(
              AppOwner(), [&](auto status) { calls_ << Format("claim {0}", int(status)); }));
  EXPECT_EQ(Outcome(), "claim 401");
  CloudApp::Instance()->auth->SignOut();
  // The id is not empty here, so the 401 comes from being signed out.
  GiftingSystem::SendGift("someone", code);
  EXPECT_EQ(Outcome(), "code 401");
}

TEST_F(FriendsClients, TheNoticeNamesOnlyTheSendersFirstName) {
  Language::Set(0);
  // The name stands between U+2068 and U+2069, which isolate its direction, so a name in one
  // script cannot reorder a sentence in the other.
  EXPECT_EQ(FriendRequestsManager::NoticeText("Mona Lisa"),
            "\u2068Mona\u2069 wants to be your friend!");
  Language::Set(1);
  EXPECT_EQ(FriendRequestsManager::NoticeText("منى علي"), "أرسل لك \u2068منى\u2069 طلب صداقة!");
}

}  // namespace
