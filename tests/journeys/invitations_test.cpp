#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/text/language.h"
#include "menu/side/notification_manager.h"
#include "menu/side/notification_views.h"
#include "menu/side/sidebar_menu.h"
#include "room/colyseus_manager.h"
#include "room/invites/game_invites_handler.h"
#include "room/invites/invite_friend_panel.h"
#include "room/invites/invite_popups.h"
#include "room/lobby/lobbies.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "tests/journeys/account_fixture.h"
#include "tools/gallery/sample_friends.h"

namespace {

using LobbyType = MatchStatics::LobbyType;

// A signed-in player in the menu, to whom a friend's invitations arrive.
class ReceivedInvitations : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    uid = PelmoraPlayer::GetUserId().toStdString();
    pilot->Advance(1);
  }

  // Mona's invitation to play at `tier`, in the list and as the open handshake.
  void Receive(const std::string& tier, int id = 31) {
    const Json invitation = {{"Id", id},
                             {"InvitationType", 1},
                             {"Status", 0},
                             {"TierId", tier},
                             {"SenderName", "Mona"},
                             {"SenderId", kMona},
                             {"SenderOnlineVersion", "3.28.6"}};
    server.Admin({"set", Handshake(), invitation.dump()});
    server.Admin({"set", "Game-Invites/" + uid + "/In", Json({{"Value", {invitation}}}).dump()});
  }
  std::string Inbox() const { return "Game-Invites/" + uid + "/In"; }
  void ReceiveFriendly(const std::string& name, int id = 51) {
    const Json invitation = {{"Id", id},
                             {"InvitationType", 0},
                             {"Status", 0},
                             {"SenderName", name},
                             {"SenderId", kMona},
                             {"SenderOnlineVersion", "3.28.6"},
                             {"RoomName", "monas-room"}};
    server.Admin({"set", Inbox(), Json({{"Value", {invitation}}}).dump()});
  }
  std::string Handshake() const {
    return "Game-Invites/Competitive/" + std::string(kMona) + "_" + uid;
  }
  int Status() { return Stored(Handshake().c_str())["Status"]; }
  static bool QueueBusy() { return QueuingManager::Instance()->IsShowing(); }

  static constexpr const char* kMona = "mona-uid";
  std::string uid;
};

// Each way that an acceptance ends before the room gives the popup queue's turn back, so that
// the next invitation and the queued panels still show.
TEST_F(ReceivedInvitations, EveryRefusedAcceptanceGivesThePopupQueueBack) {
  Receive("no_such_tier");
  pilot->Wait("GameInvitePanel");
  EXPECT_TRUE(QueueBusy());
  pilot->WaitAndTap("AcceptButton");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_EQ(Status(), 2);
  EXPECT_FALSE(QueueBusy());

  // Too few coins: the out-of-gold panel comes in its own turn, which ends as it closes.
  Receive("dragon", 32);
  pilot->Wait("GameInvitePanel");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([] { return LevelThreeParent::Get<OutOfGoldPanel>()->IsShowing(); },
               "the out-of-gold panel");
  EXPECT_EQ(Status(), 2);
  pilot->Advance(1);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  LevelThreeParent::Get<OutOfGoldPanel>()->GoBack();
  pilot->Until([] { return !LevelThreeParent::Get<OutOfGoldPanel>()->IsShowing(); },
               "the panel to close");
  pilot->Advance(0.5);
  EXPECT_FALSE(QueueBusy());

  // So the next invitation shows, and its decline answers no.
  Receive("majlis", 33);
  pilot->Wait("GameInvitePanel");
  pilot->WaitAndTap("DeclineButton");
  pilot->Until([this] { return Status() == 2; }, "the refusal");
  pilot->Gone("GameInvitePanel");
  EXPECT_FALSE(QueueBusy());
}

// An invitation for an event's table that the player has not joined is turned down unseen.
TEST_F(ReceivedInvitations, AnUnjoinedEventsTableIsTurnedDownOnArrival) {
  Receive("majlis_cup");
  pilot->Until([this] { return Status() == 2; }, "the refusal");
  EXPECT_FALSE(pilot->Sees("GameInvitePanel"));
  EXPECT_FALSE(QueueBusy());
}

// The invitation leaves the list at once but stays on screen, goes to the side menu when put off,
// and is still taken from there: here into a room that has closed meanwhile.
TEST_F(ReceivedInvitations, PutOffItIsStillTakenFromTheSideMenu) {
  ReceiveFriendly("<b>Mona</b> Lisa");
  pilot->Wait("FriendlyInvitePop");
  pilot->Wait("InviteMessage");
  // The name is shown as typed, first word only, and never read as markup.
  const QString line = pilot->Text("InviteMessage");
  EXPECT_TRUE(line.contains("<b>Mona</b>") && line.endsWith(" invite you to a match!") &&
              !line.contains("Lisa"))
      << line.toStdString();
  pilot->Until([&] { return Stored(Inbox().c_str()).is_null(); }, "the list entry to go");
  EXPECT_TRUE(pilot->Sees("FriendlyInvitePop"));

  pilot->WaitAndTap("HideButton");
  pilot->Gone("FriendlyInvitePop");
  const ObjectList* notices = SidebarMenu::Instance()->notificationElements();
  ASSERT_EQ(notices->count(), 1);
  auto* notice = notices->At<NotificationElement>(0);
  EXPECT_TRUE(notice->text().endsWith(" invite you to a match!")) << notice->text().toStdString();
  pilot->WaitAndTap("MenuButton");
  notice->Tap();
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([&] { return pilot->Sees("RejectButton") || pilot->Sees("SingleButton"); },
               "the room's refusal");
  EXPECT_TRUE(pilot->Text("PanelTitle").contains(Translation::Get("Room-Joining-Failed-Title")))
      << pilot->Text("PanelTitle").toStdString();
}

// However often one friend invites, the side menu keeps one row of theirs: each new invitation
// pushes the one on screen aside into the place of the last.
TEST_F(ReceivedInvitations, OneInvitersInvitationsTakeOneRowOfTheSideMenu) {
  for (int id = 60; id < 64; ++id) {
    ReceiveFriendly("Mona", id);
    pilot->Until([&] { return Stored(Inbox().c_str()).is_null(); }, "the list entry to go");
  }
  pilot->Wait("FriendlyInvitePop");
  pilot->Advance(1);
  const ObjectList* notices = SidebarMenu::Instance()->notificationElements();
  EXPECT_EQ(notices->count(), 1);
  EXPECT_EQ(NotificationManager::Instance()->NotificationCounter(), 1);
}

// Put off, the card slides away towards the side menu: to the left in English, to the right in
// Arabic, where the menu opens from the other side.
TEST_F(ReceivedInvitations, PutOffItSlidesTowardsTheSideMenuInEitherLanguage) {
  for (const auto language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    LevelThreeParent::Get<FriendlyInvitePop>()->Show(kMona, "Mona", "1#4#000#3#0#2", {});
    pilot->Advance(1.5);
    const double shown = pilot->Box("FriendlyInvitePop").center().x();
    pilot->WaitAndTap("HideButton");
    pilot->Advance(0.2);
    const double leaving = pilot->Box("FriendlyInvitePop").center().x();
    if (language == Language::English) {
      EXPECT_LT(leaving, shown - 50);
    } else {
      EXPECT_GT(leaving, shown + 50);
    }
    pilot->Gone("FriendlyInvitePop");
  }
}

// The invite-friend list asks for the friends and their presence as it opens: a friend made
// before the Friends tab was ever opened is there, and one who has gone offline or into a match
// since is not.
TEST_F(ReceivedInvitations, TheInviteListShowsTheFriendsWhoAreOnlineNow) {
  const std::vector<std::string> friends = SeedFriends(server, 4);  // The first and the fourth.
  Hear([] { return PelmoraPlayer::Stats().Friends == 4; }, "the count of friends");
  InviteFriendPanel* panel = LevelThreeParent::Get<InviteFriendPanel>();
  const auto listed = [&] {
    panel->Show();
    pilot->Until([&] { return !panel->loading(); }, "the friends");
    std::vector<std::string> ids;
    for (const QVariant& row : panel->friends()) {
      ids.push_back(row.toMap()["userId"].toString().toStdString());
    }
    BackManager::UnwindAll();
    pilot->Advance(1);
    return ids;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{friends[0], friends[3]}));
  server.Admin({"set", "Users-V2/" + friends[0] + "/ProfileData/OnlineStatus",
                R"({"IsOnline": false, "State": 0})"});
  server.Admin({"set", "Users-V2/" + friends[3] + "/ProfileData/OnlineStatus",
                R"({"IsOnline": true, "State": 2})"});
  server.Admin({"set", "Users-V2/" + friends[1] + "/ProfileData/OnlineStatus",
                R"({"IsOnline": true, "State": 1})"});
  EXPECT_EQ(listed(), (std::vector<std::string>{friends[1]}));
}

// An accepted partner invitation whose room is never named is undone after ten seconds, on both
// sides, and leaves the player free to accept the next one.
TEST_F(ReceivedInvitations, APartnerWhoNamesNoRoomIsGivenUpAfterTenSeconds) {
  Receive("majlis");
  pilot->Wait("GameInvitePanel");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([this] { return Status() == 1; }, "the acceptance");
  pilot->Wait("Search");
  EXPECT_NE(ColyseusManager::Instance()->Session().FollowedInvitation(), nullptr);
  pilot->Advance(9);
  EXPECT_EQ(Status(), 1);
  pilot->Advance(1.5);
  pilot->Until([this] { return Status() == 2; }, "the refusal");
  pilot->Gone("Search");
  EXPECT_EQ(ColyseusManager::Instance()->Session().FollowedInvitation(), nullptr);
  EXPECT_TRUE(GameInvites::ReceiverPath().isEmpty());
  EXPECT_FALSE(ColyseusManager::Instance()->Session().Live());

  // The wait ends as a lost connection does, with its notice.
  AwaitMenu(*pilot);
  pilot->WaitAndTap("SingleButton");
  Receive("majlis", 34);
  pilot->Wait("GameInvitePanel");

  pilot->WaitAndTap("AcceptButton");
  pilot->Until([this] { return Status() == 1; }, "the second acceptance");
}

// An acceptance is followed by its own way in only: once the player takes another, that one opens
// its lobby, the room that the inviter names afterwards is not joined, and the ten seconds end
// with the inviter told no while the new way in goes on.
TEST_F(ReceivedInvitations, AnotherWayInGivesUpTheAcceptedInvitation) {
  Receive("majlis");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([this] { return Status() == 1; }, "the acceptance");
  pilot->Wait("Search");
  ColyseusManager* rooms = ColyseusManager::Instance();
  rooms->Enter(RoomEntry::Lobby(MatchStatics::GameType::QuickMode, LobbyType::QuickMode));
  const auto inQuickLobby = [rooms] {
    return rooms->Session().Live() && rooms->Entry().lobby == LobbyType::QuickMode &&
           LevelTwoParent::Get<QuickModeLobby>()->IsShowing();
  };
  pilot->Until(inQuickLobby, "the quick lobby");

  Json named = Stored(Handshake().c_str());
  named["Status"] = 4;
  named["RoomName"] = "monas-room";
  server.Admin({"set", Handshake(), named.dump()});
  pilot->Advance(2);
  EXPECT_TRUE(inQuickLobby()) << "the room named afterwards was followed";
  EXPECT_FALSE(pilot->Sees("SingleButton"));

  pilot->Advance(9);
  pilot->Until([this] { return Status() == 2; }, "the refusal");
  EXPECT_TRUE(inQuickLobby()) << "the watchdog ended the new way in";
  EXPECT_FALSE(pilot->Sees("SingleButton"));
}

// A partner whose room is gone by the time it is named ends the handshake there: nothing of it is
// left to turn away the invitations that come afterwards.
TEST_F(ReceivedInvitations, APartnersVanishedRoomLeavesThePlayerFreeForTheNextInvitation) {
  Receive("majlis");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([this] { return Status() == 1; }, "the acceptance");
  Json named = Stored(Handshake().c_str());
  named["Status"] = 4;
  named["RoomName"] = "monas-vanished-room";
  server.Admin({"set", Handshake(), named.dump()});
  pilot->Until([&] { return pilot->Sees("SingleButton"); }, "the room's refusal");
  EXPECT_TRUE(pilot->Text("PanelTitle").contains(Translation::Get("Room-Joining-Failed-Title")))
      << pilot->Text("PanelTitle").toStdString();
  pilot->WaitAndTap("SingleButton");
  pilot->Advance(1);

  ReceiveFriendly("Rana");
  pilot->Wait("FriendlyInvitePop");
}

}  // namespace
