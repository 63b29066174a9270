/*
 * Checks the invitation service from both ends: what the signed-in client raises, and what the
 * server then stores. Two plain tests pin the id arithmetic and the reading of records. The
 * fixture Invites signs in a second player, Mona, who acts over HTTP with her own token, and it
 * notes events and callbacks as strings in calls_. A test makes one side act, lets time or
 * deliveries pass, and compares Take() with the strings it expects, next to the stored handshake
 * and inbox. Invited builds on that fixture with the roles turned round.
 */
#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "engine/json.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "server/net/fetch.h"
#include "social/game_invites/game_invites.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

using Status = GameInvitation::Status;
using Type = GameInvitation::Type;

// The id is the low 32 bits of the time plus the random number, added with wrapping, and then the
// sign is dropped. 1000 + 5 stays in range and gives 1005; 0x1ffffff00 is wider than 32 bits, so
// its top bit is lost before the sum.
TEST(InvitationIds, WrapAsThirtyTwoBitsAndComeOutPositive) {
  struct Case {
    qint64 now;
    qint32 random;
    qint32 id;
  };
  const Case cases[] = {
      {1000, 5, 1005},
      // Low bits 0x7fffffff plus 1 wrap to the smallest value, which has no positive twin.
      {0x7fffffff, 1, std::numeric_limits<qint32>::min()},
      // Low bits 0xffffff00 read as -256; with 6 the sum is -250.
      {0x1ffffff00, 6, 250},
      // 0x7ffffff0 + 100 wraps to -2147483564, made positive.
      {0x7ffffff0, 100, 2147483564},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameInvitation::IdFor(JDateTime(c.now), c.random), c.id) << c.now;
  }
}

TEST(InvitationRecords, ReadWithDefaultsAndKnowTheirSender) {
  const auto record = FromJsonText<GameInvitation>(
      QString(R"({"Id":7,"InvitationType":5,"TimeCreated":{"value":12},"SenderId":"a"})"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Status_, Status::Pending);
  EXPECT_TRUE(record->RoomName.isEmpty());
  EXPECT_FALSE(record->IsPartner());  // An unknown type goes the friendly way.
  // The time is nested under a value key, and must be written back in the form in which it was
  // read.
  EXPECT_EQ(ToJson(*record)["TimeCreated"], Json({{"value", 12}}));
  // A sender id becomes part of a database path and is joined to the invitee's id with an
  // underscore. "a_b" inviting "c" would give a_b_c, which could as well mean "a" inviting "b_c",
  // and a slash would add a path level.
  for (const char* sender : {"", "a/b", "a_b", "."}) {
    GameInvitation invitation{.SenderId = sender};
    EXPECT_FALSE(invitation.HasSender()) << sender;
  }
}

// The signed-in client, and Mona, a friend who acts through the same server's wire.
class Invites : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    const Json session = Json::parse(Send("POST", "/auth/guest", "{}").body);
    mona_ = session["user"]["uid"];
    monaToken_ = session["idToken"];
    // Mona writes this with her own token, so status 200 also shows that the token works before a
    // test relies on it.
    ASSERT_EQ(AsMona("PUT", "Users-V2/" + mona_,
                     {{"ProfileStats", {{"Coins", 0}}},
                      {"ProfileData", {{"MiniProfile", {{"DisplayName", "Mona"}}}}}}),
              200);
    const std::string me = uid_.toStdString();
    // The server's admin command sets friendship and presence, in both directions, so that either
    // side can invite the other. Tests that need Mona unavailable overwrite her State afterwards.
    for (const auto& [owner, other] : {std::pair{me, mona_}, std::pair{mona_, me}}) {
      server_->Admin({"set", "Users-V2/" + owner + "/ProfileData/FriendsList/Friends",
                      Json::array({other}).dump()});
      server_->Admin({"set", "Users-V2/" + owner + "/ProfileData/OnlineStatus",
                      R"({"IsOnline":true,"State":1})"});
    }
    PelmoraPlayer::MiniProfile().UserId = uid_;
    PelmoraPlayer::MiniProfile().DisplayName = "Sami";
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    // Set for each test because the value is static: a test that shortens it to 2 would otherwise
    // pass that on to the next one. It bounds friendly invitations as well as handshakes.
    GameInvites::CompetitiveRequestTimeout = 20;
    // Partner invitations are raised only in the menu; in another scene they are turned down, as
    // the last test shows.
    Scenes::Load(SceneId::Main);
    RunFor(0.1);
    // Both events write the same text, so calls_ tells which id was raised but not through which
    // of the two events.
    for (auto* event :
         {&GameInvites::FriendlyInviteReceived, &GameInvites::CompetitiveInviteReceived}) {
      event->Subscribe(AppOwner(), [this](const GameInvitation& invitation) {
        calls_ << QString("received %1").arg(invitation.Id);
      });
    }
    GameInvites::CompetitiveInviteAccepted.Subscribe(AppOwner(), [this] { calls_ << "accepted"; });
    GameInvites::CompetitiveInviteRejected.Subscribe(
        AppOwner(), [this](auto cause) { calls_ << "rejected " + NameOf(cause); });
    GameInvites::ReadyToJoinGame.Subscribe(
        AppOwner(), [this](const QString& room) { calls_ << "ready " + room; });
    GameInvites::FailedToJoinCompetitive.Subscribe(
        AppOwner(), [this](auto cause) { calls_ << "failed " + NameOf(cause); });
    // Runs after the subscriptions, so that nothing raised from here on can miss its handler.
    GameInvites::Init();
    RunFor(0.5);
  }
  // The events are static and the handlers capture this fixture but are owned by AppOwner(). They
  // must be cleared here, or a later raise could call into a fixture that is gone.
  void TearDown() override {
    for (auto* event :
         {&GameInvites::FriendlyInviteReceived, &GameInvites::CompetitiveInviteReceived}) {
      event->Clear();
    }
    GameInvites::CompetitiveInviteAccepted.Clear();
    GameInvites::CompetitiveInviteRejected.Clear();
    GameInvites::ReadyToJoinGame.Clear();
    GameInvites::FailedToJoinCompetitive.Clear();
    CloudTest::TearDown();
  }

  server::Response Send(const std::string& method, const std::string& target,
                        const std::string& body) {
    return server::Fetch(server_->Address(), method, target, body, {});
  }
  // Gives back only the status, which tells whether the server let Mona do it. Without a body the
  // JSON text null is sent.
  int AsMona(const std::string& method, const std::string& path, const Json& body = nullptr) {
    return Send(method, "/db/" + path + ".json?auth=" + monaToken_, body.dump()).status;
  }
  // Reads as admin, whoever owns the path. A path that holds nothing reads as null, which is how
  // the tests recognise a removal.
  Json Stored(const std::string& path) { return Json::parse(server_->Admin({"get", path})); }
  // The reply to a read comes over the client's socket after every change that the server sent
  // it before, so once it is in, the live reads have heard all that the writes so far caused,
  // however late a loaded machine delivers them.
  void Delivered() {
    bool in = false;
    // Both callbacks set the flag: a refused read marks the place in the stream just as well as a
    // successful one.
    FirebaseDatabaseClient::GetRawDataFromLocation(
        DatabaseQuery{.path = "Game-Invites/" + uid_ + "/In"},
        {AppOwner(), [&in](const QString&) { in = true; }}, {AppOwner(), [&in] { in = true; }});
    EXPECT_TRUE(RunUntil([&in] { return in; }));
  }
  std::string Inbox(const std::string& uid) { return "Game-Invites/" + uid + "/In"; }
  // The inviter comes first, so invitations between the same two players in opposite directions
  // have different keys.
  std::string Handshake(const std::string& inviter, const std::string& invitee) {
    return "Game-Invites/Competitive/" + inviter + "_" + invitee;
  }
  static Json Invitation(qint32 id, const std::string& sender, Type type = Type::Friendly) {
    return {{"Id", id},           {"InvitationType", int(type)}, {"Status", 0},
            {"SenderId", sender}, {"SenderName", "Mona"},        {"RoomName", "room-1"}};
  }
  // Empties the list as it hands it over, so each comparison covers only what came since the last
  // one, and an unexpected extra call fails the next comparison.
  QStringList Take() { return std::exchange(calls_, {}); }

  std::string mona_;
  std::string monaToken_;
};

// The whole list is written anew each time, so the client itself has to tell new entries from old
// ones: 11 comes from the first list, only 12 from the second and only 15 from the third.
TEST_F(Invites, EachInvitationIsRaisedOnceAndRecordsFromNobodyAreIgnored) {
  const std::string inbox = Inbox(uid_.toStdString());
  ASSERT_EQ(AsMona("PUT", inbox, {{"Value", {Invitation(11, mona_)}}}), 200);
  Delivered();
  EXPECT_TRUE(RunUntil([&] { return !calls_.isEmpty(); }, 10));
  EXPECT_EQ(Take(), QStringList{"received 11"});
  // A second one comes: the first, still listed, is not raised again.
  ASSERT_EQ(AsMona("PUT", inbox, {{"Value", {Invitation(11, mona_), Invitation(12, mona_)}}}), 200);
  Delivered();
  EXPECT_TRUE(RunUntil([&] { return !calls_.isEmpty(); }, 10));
  EXPECT_EQ(Take(), QStringList{"received 12"});
  // The owner's own list may hold anything: a record without a sender, or with a path, is nobody's.
  server_->Admin({"set", inbox,
                  Json({{"Value",
                         {Invitation(11, mona_),
                          Invitation(12, mona_),
                          Invitation(13, ""),
                          Invitation(14, "x/y"),
                          {{"Id", "bad"}},
                          Invitation(15, mona_)}}})
                      .dump()});
  Delivered();
  // A fixed wait, not a stop at the first call, so that a wrongly raised 13 or 14 would have time
  // to show up as well.
  RunFor(0.5);
  EXPECT_EQ(Take(), QStringList{"received 15"});
}

TEST_F(Invites, AFriendlyInvitationReachesAnOnlineFriendAndLeavesTheirListInTime) {
  GameInvites::CompetitiveRequestTimeout = 2;
  GameInvites::SendFriendlyInvite(QString::fromStdString(mona_), "room-7", done,
                                  Spy{"offline", &calls_});
  // The time-out is 2: after 1 the entry must still be listed, and after 2 more, at 3, it must be
  // gone.
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"done"});
  const Json listed = Stored(Inbox(mona_))["Value"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["SenderId"], uid_.toStdString());
  EXPECT_EQ(listed[0]["RoomName"], "room-7");
  EXPECT_EQ(listed[0]["InvitationType"], 0);
  RunFor(2);
  EXPECT_TRUE(Stored(Inbox(mona_)).is_null());

  // A friend in a room is not invited, and the sender hears why.
  server_->Admin({"set", "Users-V2/" + mona_ + "/ProfileData/OnlineStatus/State", "2"});
  // Receives the state that stood in the way; done must then stay silent.
  const GameInvites::CheckPlayerStateResult busy{
      AppOwner(),
      [this](SocialNetwork::PlayerState state) { calls_ << Format("busy {0}", int(state)); }};
  GameInvites::SendFriendlyInvite(QString::fromStdString(mona_), "room-7", done, busy);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"busy 2"});
  EXPECT_TRUE(Stored(Inbox(mona_)).is_null());
}

// The client is the inviter here. It writes status 0, reads Mona's acceptance, moves the key to
// Wait, adds the room with ReadyToJoin once the game names one, and on Joined removes both the
// handshake and Mona's list entry.
TEST_F(Invites, APartnerHandshakeRunsToTheRoomAndLeavesNothingBehind) {
  const std::string me = uid_.toStdString();
  GameInvites::SendCompetitiveInvite(QString::fromStdString(mona_), "competitive_1", true, done,
                                     failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"done"});
  // One slot serves both partner modes: it is taken by this competitive invitation, so the quick
  // mode one below fails too. It is free again only when the handshake has ended.
  EXPECT_FALSE(GameInvites::CanInviteToCompetitive());
  // A second invitation while one is open writes nothing.
  GameInvites::SendQuickModeInvite(QString::fromStdString(mona_), "quick_1", false, done, failed);
  RunFor(0.5);
  EXPECT_EQ(Take(), QStringList{"failed"});
  const std::string handshake = Handshake(me, mona_);
  EXPECT_EQ(Stored(handshake)["Status"], 0);
  EXPECT_EQ(Stored(handshake)["TierId"], "competitive_1");
  EXPECT_EQ(Stored(Inbox(mona_))["Value"].size(), 1u);

  ASSERT_EQ(AsMona("PUT", handshake + "/Status", 1), 200);
  Delivered();
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"accepted"});
  // The inviter does not leave the acceptance standing but replaces it with Wait, which holds
  // until a room is named.
  EXPECT_EQ(Stored(handshake)["Status"], int(Status::Wait));
  GameInvites::SetCompetitiveInviteReady("pair-room", failed);
  RunFor(1);
  EXPECT_EQ(Stored(handshake)["RoomName"], "pair-room");
  EXPECT_EQ(Stored(handshake)["Status"], int(Status::ReadyToJoin));

  ASSERT_EQ(AsMona("PUT", handshake + "/Status", int(Status::Joined)), 200);
  Delivered();
  RunFor(1);
  // Takes in the changes that the client's own tidying caused, so that a stray event from the
  // deleted key would still be caught below.
  Delivered();
  // Empty since "accepted": naming the room did not fail, and Mona's joining raises nothing on the
  // inviter's side.
  EXPECT_EQ(Take(), QStringList{});
  EXPECT_TRUE(Stored(handshake).is_null());
  EXPECT_TRUE(Stored(Inbox(mona_)).is_null());
  EXPECT_TRUE(GameInvites::CanInviteToCompetitive());
  // Past the time-out nothing is cancelled any more.
  RunFor(20);
  EXPECT_EQ(Take(), QStringList{});
}

TEST_F(Invites, AnUnansweredPartnerInvitationIsCancelledAndEndsOnceOnTheInvitersSide) {
  GameInvites::CompetitiveRequestTimeout = 2;
  GameInvites::SendQuickModeInvite(QString::fromStdString(mona_), "quick_1", false, done, failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"done"});
  EXPECT_EQ(Stored(Inbox(mona_))["Value"][0]["InvitationType"], int(Type::QuickMode));
  // 1 + 3 makes 4, which leaves 2 after the time-out for the cancellation to be written, read back
  // and cleared away.
  RunFor(3);
  // The key stayed until the own listener read Canceled, so the inviter reset.
  EXPECT_EQ(Take(), QStringList{"rejected Canceled"});
  EXPECT_TRUE(Stored(Handshake(uid_.toStdString(), mona_)).is_null());
  EXPECT_TRUE(Stored(Inbox(mona_)).is_null());
  EXPECT_TRUE(GameInvites::CanInviteToCompetitive());
}

TEST_F(Invites, ARefusalEndsTheHandshakeAndAnOfflineFriendIsNeverInvited) {
  const std::string handshake = Handshake(uid_.toStdString(), mona_);
  GameInvites::SendCompetitiveInvite(QString::fromStdString(mona_), "competitive_1", false, done,
                                     failed);
  RunFor(1);
  ASSERT_EQ(AsMona("PUT", handshake + "/Status", int(Status::Rejected)), 200);
  Delivered();
  RunFor(1);
  // Nothing was taken after the sending, so this checks the order of the two calls as well.
  EXPECT_EQ(Take(), (QStringList{"done", "rejected Rejected"}));
  EXPECT_TRUE(Stored(handshake).is_null());

  // Only State changes; IsOnline is still true from SetUp. State alone is therefore enough to stop
  // the invitation.
  server_->Admin({"set", "Users-V2/" + mona_ + "/ProfileData/OnlineStatus/State", "0"});
  GameInvites::SendCompetitiveInvite(QString::fromStdString(mona_), "competitive_1", false, done,
                                     failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"failed"});
  EXPECT_TRUE(Stored(Inbox(mona_)).is_null());
  EXPECT_TRUE(GameInvites::CanInviteToCompetitive());
}

// Mona invites; the client answers.
class Invited : public Invites {
 protected:
  // The handshake goes first because the inbox entry is what alerts the client, and an answer
  // needs the handshake to be there. This name hides the three-argument Send, which AsMona still
  // reaches from the base class. A failed ASSERT leaves only this helper, not the test.
  void Send() {
    const Json invitation = Invitation(21, mona_, Type::Competitive);
    ASSERT_EQ(AsMona("PUT", Handshake(mona_, me()), invitation), 200);
    ASSERT_EQ(AsMona("PUT", Inbox(me()), {{"Value", {invitation}}}), 200);
  }
  void Open() {
    Send();
    Delivered();
    RunFor(1);
    ASSERT_EQ(Take(), QStringList{"received 21"});
  }
  std::string me() const { return uid_.toStdString(); }
  // The list must not be empty, so Open() has to come first.
  GameInvitation Received() const { return GameInvites::Invites().front(); }
};

TEST_F(Invited, AnAcceptedInvitationLeadsToTheRoomThatTheInviterNames) {
  Open();
  GameInvites::AcceptCompetitive(Received(), done, failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"done"});
  const std::string handshake = Handshake(mona_, me());
  EXPECT_EQ(Stored(handshake)["Status"], int(Status::Accepted));
  // Accepting also changes the client's own presence, from the 1 stored in SetUp to 4 while it
  // waits for the room.
  EXPECT_EQ(Stored("Users-V2/" + me() + "/ProfileData/OnlineStatus/State"), 4);
  // A second acceptance while this one is open is refused.
  GameInvites::AcceptCompetitive(Received(), done, failed);
  // Taken without running any time: the refusal is reported within the call itself.
  EXPECT_EQ(Take(), QStringList{"failed"});

  // Room and status go in one write, so the client cannot read the status without the room that
  // belongs to it.
  ASSERT_EQ(AsMona("PATCH", handshake, {{"RoomName", "pair-room"}, {"Status", 4}}), 200);
  // The change comes over the live read, which a loaded machine may deliver late.
  Delivered();
  EXPECT_TRUE(RunUntil([&] { return !calls_.isEmpty(); }, 10));
  EXPECT_EQ(Take(), QStringList{"ready pair-room"});
  EXPECT_EQ(Stored(handshake)["Status"], int(Status::Joined));
  EXPECT_TRUE(GameInvites::ReceiverPath().isEmpty());
}

TEST_F(Invited, AFailedAcceptanceMayBeTriedAgainAndACancelStopsFollowing) {
  Open();
  const std::string handshake = Handshake(mona_, me());
  // The inviter has given up already: the answer is refused, and the key goes with it.
  ASSERT_EQ(AsMona("DELETE", handshake), 200);
  // The invitation is still in the inbox, so it is the missing handshake alone that makes this
  // fail.
  GameInvites::AcceptCompetitive(Received(), done, failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"failed"});
  // The path must be empty again, because an acceptance that is still open would make the next one
  // fail at once.
  EXPECT_TRUE(GameInvites::ReceiverPath().isEmpty());

  ASSERT_EQ(AsMona("PUT", handshake, Invitation(21, mona_, Type::Competitive)), 200);
  GameInvites::AcceptCompetitive(Received(), done, failed);
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"done"});
  ASSERT_EQ(AsMona("PUT", handshake + "/Status", int(Status::Canceled)), 200);
  Delivered();
  RunFor(1);
  EXPECT_EQ(Take(), QStringList{"failed Canceled"});
  EXPECT_TRUE(GameInvites::ReceiverPath().isEmpty());
  // No longer followed: a later change says nothing.
  ASSERT_EQ(AsMona("PATCH", handshake, {{"RoomName", "late"}, {"Status", 4}}), 200);
  Delivered();
  RunFor(1);
  // In the test above the same kind of patch raised "ready"; after the cancellation it must not.
  EXPECT_EQ(Take(), QStringList{});
}

TEST_F(Invited, OutsideTheMenuAPartnerInvitationIsTurnedDownAfterASecond) {
  Scenes::Load(SceneId::Match);
  RunFor(0.1);
  Send();
  Delivered();
  // 0.7 is still within the second, so the handshake is untouched; 0.6 more makes 1.3, and the
  // refusal is stored.
  RunFor(0.7);
  EXPECT_EQ(Stored(Handshake(mona_, me()))["Status"], 0);
  RunFor(0.6);
  Delivered();
  EXPECT_EQ(Stored(Handshake(mona_, me()))["Status"], int(Status::Rejected));
  // The player is not told: no invitation was raised, although one arrived and was answered.
  EXPECT_EQ(Take(), QStringList{});
}

}  // namespace
