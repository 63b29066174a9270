// Two new players side by side, each in a client of their own against the local server: one finds
// the other by id and asks; the other sees the request arrive live, accepts it (once after a lost
// answer), and both end up in each other's friends list and nobody else's.
#include "engine/text.h"
#include "framework/panels/level_parents.h"
#include "menu/side/notification_views.h"
#include "menu/side/sidebar_menu.h"
#include "social/friend_list/friends_tab.h"
#include "social/friends/friend_requests_manager.h"
#include "social/mini_profile/mini_profile.h"
#include "tests/journeys/account_fixture.h"

namespace {

class FriendsTabJourney : public AccountJourney {
 protected:
  void SetUp() override { server.Admin({"config", "EnableOnboardingV2", "false"}); }

  // A second player in a process of their own, named and at the home screen.
  static void SignInElsewhere(RemotePilot& other, const QString& name) {
    other.Play({"press GuestLogin", "press NameInputField", "type " + name, "press NextButton",
                "press AcceptButton", "wait ProfileButton 20", "season-told"});
  }
  static FriendsTab& tab() { return *LevelTwoParent::Get<FriendsTab>(); }
  static QString FirstNotice() {
    const ObjectList* rows = SidebarMenu::Instance()->notificationElements();
    return rows->count() ? rows->At<NotificationElement>(0)->text() : QString();
  }
};

TEST_F(FriendsTabJourney, OneFindsTheOtherByIdAndBothBecomeFriends) {
  SignInAsGuest(Launch(), "Amira");
  const QString amiraId = PelmoraPlayer::MiniProfile().PlayerId;
  const QString amira = PelmoraPlayer::GetUserId();
  ASSERT_EQ(amiraId.size(), 9);

  PilotProcess bilal("bilal", {"--server", server.Address().c_str()});
  SignInElsewhere(bilal, "Bilal");
  bilal.Play({"press ProfileButton", "press ProfilePage/ProfileButton", "press FindFriendsTab",
              "press SearchInputField", "type " + amiraId, "wait ResultElement 10"});
  EXPECT_EQ(bilal.Text("ResultElement"), "Amira");
  const QString grouped = amiraId.left(3) + "-" + amiraId.mid(3, 3) + "-" + amiraId.right(3);
  EXPECT_EQ(bilal.Text("DisplayText"), grouped) << "the id in its groups";
  // The player found opens in a card, which asks.
  bilal.Play({"press ResultElement/ProfileButton", "wait ProfileName 10", "press FriendAction",
              "advance 1", "back", "advance 0.6"});

  // The request arrives live, with its notice, which opens the sender's card.
  Hear([] { return FirstNotice().contains(IsolateName("Bilal") + " wants to be your friend!"); },
       "the notice");
  const auto& requests = FriendRequestsManager::Instance()->Requests;
  ASSERT_EQ(requests.size(), 1);
  const QString bilalUid = requests[0].RequestId;
  SidebarMenu::Instance()->notificationElements()->At<NotificationElement>(0)->Tap();
  pilot->Until([&] { return MiniProfile::Current()->IsShowing(); }, "the sender's card");
  EXPECT_EQ(MiniProfile::Current()->userId(), bilalUid);
  EXPECT_EQ(MiniProfile::Current()->ProfileName(), "Bilal");
  pilot->Back();
  // The request waits on the friends tab.
  pilot->WaitAndTap("ProfileButton");
  pilot->WaitAndTap("ProfilePage/ProfileButton");
  pilot->WaitAndTap("FriendRequestsTab");
  pilot->Until([] { return tab().IsShowing(); }, "the friends tab");
  const QString row = "Friend_" + bilalUid;
  pilot->Wait(row);
  EXPECT_EQ(pilot->Text(row), "Bilal");

  // The first answer is lost: the buttons come back, and nothing changed.
  network.cut = "AcceptFriendRequest";
  pilot->WaitAndTap(row + "/AcceptButton");
  pilot->Until([&] { return !tab().requests()->rows()->At<FriendElement>(0)->Loading(); },
               "the failure");
  network.cut = "";
  EXPECT_TRUE(pilot->Sees(row + "/AcceptButton"));
  EXPECT_EQ(PelmoraPlayer::Stats().Friends, 0);

  pilot->WaitAndTap(row + "/AcceptButton");
  pilot->Gone(row + "/AcceptButton");
  pilot->WaitAndTap("FriendsListTab");
  pilot->Wait(row);
  FriendListSection* friends = FriendListSection::Instance();
  ASSERT_EQ(friends->rows()->count(), 1);
  EXPECT_EQ(friends->rows()->At<FriendElement>(0)->Name(), "Bilal");
  // The server's count arrives after its answer, so the client's own step is not taken twice.
  pilot->Advance(3);
  EXPECT_EQ(PelmoraPlayer::Stats().Friends, 1);
  EXPECT_EQ(tab().FriendsCount(), "1/35");
  EXPECT_EQ(Own("/ProfileData/FriendsList/Friends"), Json::array({bilalUid.toStdString()}));

  // Bilal's list follows within a tick, with Amira's row and nobody else's.
  bilal.Play({"press FriendsListTab", "wait Friend_" + amira + " 15"});
  EXPECT_EQ(bilal.Text("Friend_" + amira), "Amira");
  pilot->Advance(11);
  EXPECT_EQ(friends->rows()->count(), 1);
}

}  // namespace
