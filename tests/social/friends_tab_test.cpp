// The friends tab against the local server: rows reconciled by user id, presence, answers to
// requests on reused rows, and the search by player id.
#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "base/social/friends.h"
#include "engine/text.h"
#include "server/net/fetch.h"
#include "social/friend_list/friend_list_section.h"
#include "social/friend_list/friend_search.h"
#include "social/friends/friend_list_manager.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// Arabic-Indic and Persian digits come out as ASCII ones, and everything else is dropped. Twelve
// digits are cut to the first nine, while "۱۲۳۴" stays a short "1234": the function does not judge
// whether an id is complete.
TEST(FriendsTabSearchText, KeepsTheFirstNineDigitsOfAnyScript) {
  const struct {
    QString typed;
    QString digits;
  } cases[] = {
      {"١٢٣٤٥٦٧٨٩", "123456789"},
      {"123-456 789", "123456789"},
      {"a1b2c3-4d5e6 7f8g9h", "123456789"},
      {"123456789012", "123456789"},
      {"۱۲۳۴", "1234"},
      {"", ""},
      {"<b>x</b>", ""},
  };
  for (const auto& [typed, digits] : cases) {
    EXPECT_EQ(FriendSearch::ExtractPlayerId(typed), digits) << typed.toStdString();
  }
}

// The first word is taken in the order of the stored text, so the Arabic name gives "منى", the
// word at its right end on screen.
TEST(FriendsTabToast, NamesTheFirstWordInReadingOrder) {
  EXPECT_EQ(FriendElement::AcceptedText("Mona Lisa", false), "Mona is now a friend!");
  EXPECT_EQ(FriendElement::AcceptedText("منى علي", true), IsolateName("منى") + " أصبح صديقًا!");
}

// The signed-in player, and others who act through the server's wire as their own clients would.
class FriendsTabServer : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    PelmoraPlayer::MiniProfile().UserId = uid_;
    // The list is static and would otherwise carry friends over from the test before.
    KnownFriends::FriendList.clear();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
  }

  // A new player with a name and a player id: the uid and the token.
  std::pair<QString, std::string> Join(const std::string& name) {
    const Json session = Json::parse(Send("POST", "/auth/guest", "{}").body);
    const std::string uid = session["user"]["uid"];
    const std::string token = session["idToken"];
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"ProfileData", {{"MiniProfile", {{"DisplayName", name}}}}}};
    EXPECT_EQ(Send("PUT", "/db/Users-V2/" + uid + ".json?auth=" + token, profile.dump()).status,
              200);
    // The profile written above has no PlayerId. It is there after this call, and the search test
    // reads it back.
    EXPECT_EQ(As(token, "UpdateProfile", {}).status, 200);
    return {QString::fromStdString(uid), token};
  }
  server::Response As(const std::string& token, const std::string& function,
                      server::Fields fields) {
    fields.emplace(fields.begin(), "Token", token);
    return Send("POST", "/functions/" + function + "/", fields.ToForm(),
                {{"Content-Type", "application/x-www-form-urlencoded"}});
  }
  server::Response Send(const std::string& method, const std::string& target,
                        const std::string& body, const server::Fields& headers = {}) {
    return server::Fetch(server_->Address(), method, target, body, headers);
  }
  // `uid` asks the signed-in player to be friends, who accepts.
  void Befriend(const QString& uid, const std::string& token) {
    // An ASSERT in a helper leaves the helper only. The calling test goes on, though it is marked
    // as failed.
    ASSERT_EQ(As(token, "addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 201);
    // No failure callback is given, so a refused accept shows up as a missing "accepted".
    FriendListManager::AcceptRequest(uid, {AppOwner(), [this](int) { calls_ << "accepted"; }}, {});
    ASSERT_EQ(Outcome(), "accepted");
  }
  void SetState(const QString& uid, int state) {
    server_->Admin({"set", "Users-V2/" + uid.toStdString() + "/ProfileData/OnlineStatus/State",
                    std::to_string(state)});
  }
  PlayerMiniProfile Profile(const QString& uid) {
    // The result is dereferenced at once, so `uid` must belong to a player who already has a
    // profile.
    return *FromJsonText<PlayerMiniProfile>(QString::fromStdString(
        server_->Admin({"get", "Users-V2/" + uid.toStdString() + "/ProfileData/MiniProfile"})));
  }
  // Reading the log also empties it. Each call therefore counts the reads since the last
  // TakeRequests() or FriendListReads().
  int FriendListReads() {
    int reads = 0;
    for (const Json& line : TakeRequests()) {
      reads += line.dump().find("GetFriendList_V2") != std::string::npos;
    }
    return reads;
  }
  // The names come in row order, so callers can check the sorting as well as the content.
  static QStringList Rows(const FriendListSection& list) {
    QStringList names;
    for (int i = 0; i < list.rows()->count(); ++i) {
      names << list.rows()->At<FriendElement>(i)->Name();
    }
    return names;
  }
};

TEST_F(FriendsTabServer, AFriendHasOneRowAndFriendsRemovedElsewhereLeave) {
  const auto [mona, monaToken] = Join("Mona Lisa");
  const auto [rami, ramiToken] = Join("Rami");
  const auto [lina, linaToken] = Join("Lina");
  Befriend(mona, monaToken);
  Befriend(rami, ramiToken);
  // Set by hand to match the two friends just made, since the tab compares this count with what it
  // shows.
  PelmoraPlayer::Stats().Friends = 2;
  auto* list = scene().Add<FriendListSection>();
  ASSERT_TRUE(RunUntil([&] { return list->rows()->count() == 2; }, 5));
  RunFor(0.2);

  // Lina is accepted on this screen; Rami unfriends the player elsewhere.
  Befriend(lina, linaToken);
  list->AddNewFriend(Profile(lina));
  ASSERT_EQ(As(ramiToken, "RemoveFriend", {{"FriendUid", uid_.toStdString()}}).status, 200);
  // Two friends, plus Lina, minus Rami, is 2 again. The total is the same as at the start, yet the
  // tab has to notice the change and read the list.
  PelmoraPlayer::Stats().Friends = 2;
  TakeRequests();
  list->RefreshFriendsTab();
  ASSERT_TRUE(RunUntil([&] { return list->rows()->count() == 2; }, 5));
  RunFor(0.5);
  // One refresh costs one read of the list, even though a friend came and another left.
  EXPECT_EQ(FriendListReads(), 1);
  EXPECT_THAT(Rows(*list), testing::UnorderedElementsAre("Mona Lisa", "Lina"));
  // The rows, KnownFriends and the player's own friend list have to change together. Rami left
  // behind in any of them would make 3.
  ASSERT_EQ(KnownFriends::FriendList.size(), 2);
  EXPECT_EQ(PelmoraPlayer::LocalPlayer().ProfileData.FriendsList.Friends.size(), 2);
  // Nobody has been given a state above 0, so both friends count as offline.
  EXPECT_EQ(list->offlineCount(), 2);
  // The count was taken, so the next tick reads only the presence.
  list->RefreshFriendsTab();
  RunFor(0.5);
  EXPECT_EQ(FriendListReads(), 0);
}

TEST_F(FriendsTabServer, AFriendWhoComesOnlineRisesToTheTopAndStaysWhileUnchanged) {
  const auto [mona, monaToken] = Join("Mona");
  const auto [rami, ramiToken] = Join("Rami");
  const auto [lina, linaToken] = Join("Lina");
  // The order in which they become friends matters: it is the order of the rows while everyone is
  // offline.
  for (const auto& [uid, token] :
       {std::pair{mona, monaToken}, {rami, ramiToken}, {lina, linaToken}}) {
    Befriend(uid, token);
  }
  auto* list = scene().Add<FriendListSection>();
  ASSERT_TRUE(RunUntil([&] { return list->rows()->count() == 3; }, 5));
  RunFor(0.2);
  EXPECT_EQ(Rows(*list), (QStringList{"Mona", "Rami", "Lina"}));

  SetState(lina, 1);
  // Lina goes from 0 to 1 and rises from the last row to the first, while Mona and Rami keep their
  // order behind her.
  list->RefreshFriendList();
  RunFor(0.5);
  EXPECT_EQ(Rows(*list), (QStringList{"Lina", "Mona", "Rami"}));
  EXPECT_EQ(list->onlineCount(), 1);
  EXPECT_EQ(list->offlineCount(), 2);

  // Rami joins a match: every state above 0 counts as online, and a change lifts the row again.
  SetState(rami, 3);
  list->RefreshFriendList();
  RunFor(0.5);
  EXPECT_EQ(Rows(*list), (QStringList{"Rami", "Lina", "Mona"}));
  SetState(lina, 2);
  // Lina was online already. Going from 1 to 2 is still a change, so she passes Rami, who came up
  // in the round before.
  list->RefreshFriendList();
  RunFor(0.5);
  EXPECT_EQ(Rows(*list), (QStringList{"Lina", "Rami", "Mona"}));
  // No state has changed since the last refresh, so nothing may move. Lifting every online friend
  // on each refresh would shuffle the rows here.
  list->RefreshFriendList();
  RunFor(0.5);
  EXPECT_EQ(Rows(*list), (QStringList{"Lina", "Rami", "Mona"}));
  EXPECT_EQ(list->onlineCount(), 2);

  // Without presence every friend counts as offline, and the rows keep their looks.
  Script("GetFriendsStates", 500);
  list->RefreshFriendList();
  RunFor(0.5);
  EXPECT_EQ(list->onlineCount(), 0);
  EXPECT_EQ(list->offlineCount(), 3);
  // The row still looks online while the counts and KnownFriends say offline. A failed presence
  // read changes the data and not the rows, so the two differ until the next good answer.
  EXPECT_TRUE(list->RowOf(lina)->IsOnline());
  EXPECT_EQ(KnownFriends::FriendList[0].State, SocialNetwork::PlayerState::Offline);
}

TEST_F(FriendsTabServer, AReusedRequestRowShowsItsOwnButtonsWhateverTheLastAnswerWas) {
  const auto [mona, monaToken] = Join("Mona Lisa");
  const auto [rami, ramiToken] = Join("Rami");
  auto* row = scene().Add<FriendElement>();

  // A refused answer leaves the row without buttons until it is filled again.
  Script("AcceptFriendRequest", 216);
  row->SetFriendElement("Mona Lisa", Profile(mona), mona, FriendElement::Kind::Request);
  row->AcceptButton();
  // The row stops loading on a refusal too. Waiting for this makes sure that the answer has come
  // before the buttons are checked.
  ASSERT_TRUE(RunUntil([&] { return !row->Loading(); }, 5));
  EXPECT_FALSE(row->ButtonsShown());
  EXPECT_FALSE(row->ButtonsInteractable());
  // Filling the row has to reset everything the last answer left behind: the buttons' visibility,
  // whether they can be pressed, and the loading sign.
  row->SetFriendElement("Rami", Profile(rami), rami, FriendElement::Kind::Request);
  EXPECT_TRUE(row->ButtonsShown());
  EXPECT_TRUE(row->ButtonsInteractable());
  EXPECT_FALSE(row->Loading());

  // An answer that comes once the row shows another request is not applied to it.
  Script("AcceptFriendRequest", 0);
  // Mona's request is real, so the accept below succeeds on the server and its answer has
  // something to change.
  ASSERT_EQ(As(monaToken, "addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 201);
  row->SetFriendElement("Mona Lisa", Profile(mona), mona, FriendElement::Kind::Request);
  row->AcceptButton();
  // No time runs between the press and this refill, so the answer is bound to arrive while the row
  // already shows Rami.
  row->SetFriendElement("Rami", Profile(rami), rami, FriendElement::Kind::Request);
  RunFor(1);
  EXPECT_TRUE(row->activeSelf());
  EXPECT_EQ(row->RequestId(), rami);
  EXPECT_TRUE(row->ButtonsShown());
  EXPECT_FALSE(row->Loading());
  // The accept still counts for the player. Only the row ignores the late answer, as it now
  // belongs to another request.
  EXPECT_EQ(PelmoraPlayer::Stats().Friends, 1);
}

TEST_F(FriendsTabServer, ASearchFindsAPlayerByIdAndNeverTheOwnOrAMissingOne) {
  const auto [mona, monaToken] = Join("Mona Lisa");
  const QString monaId = Profile(mona).PlayerId;
  ASSERT_EQ(monaId.size(), 9);
  // The player's own id, which the first search below types with dashes. That search is dropped
  // for being the own id and the second for having eight digits, both before a request goes out.
  PelmoraPlayer::MiniProfile().PlayerId = "123456789";
  auto* search = scene().Add<FriendSearch>();

  TakeRequests();
  search->FindPlayer("123-456-789");
  search->FindPlayer("12345678");
  RunFor(0.5);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(search->Loading());

  // Typing the ninth digit searches; the field keeps the digits alone, which its view groups.
  search->SearchInputField()->Edit(monaId.left(8));
  EXPECT_FALSE(search->Loading());
  // Eleven characters that hold nine digits: four, a dash, four, an "x" and the last one. The
  // field must drop the other two and still search.
  search->SearchInputField()->Edit(monaId.left(4) + "-" + monaId.mid(4, 4) + "x" + monaId.right(1));
  EXPECT_EQ(search->SearchInputField()->text(), monaId);
  EXPECT_TRUE(search->Loading());
  ASSERT_TRUE(RunUntil([&] { return !search->Loading(); }, 5));
  EXPECT_TRUE(search->ResultShown());
  EXPECT_EQ(search->ResultElement()->UserId(), mona);
  EXPECT_EQ(search->ResultElement()->Name(), "Mona Lisa");

  // A complete id, so it is sent, but no player has it. The result of the search before must go as
  // the "not found" text appears.
  search->FindPlayer("999999999");
  ASSERT_TRUE(RunUntil([&] { return !search->Loading(); }, 5));
  EXPECT_TRUE(search->NotFoundText());
  EXPECT_FALSE(search->ResultShown());
}

}  // namespace
