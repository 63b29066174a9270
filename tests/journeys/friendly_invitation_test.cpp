#include "menu/notifications/notification_views.h"
#include "menu/side/sidebar_menu.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A signed-in player in the menu, to whom a friend's friendly invitation arrives.
class FriendlyInvitation : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    uid = PelmoraPlayer::GetUserId().toStdString();
    pilot->Advance(1);
  }
  std::string Inbox() const { return "Game-Invites/" + uid + "/In"; }
  void Receive(const std::string& name) {
    const Json invitation = {{"Id", 51},
                             {"InvitationType", 0},
                             {"Status", 0},
                             {"SenderName", name},
                             {"SenderId", "mona-uid"},
                             {"SenderOnlineVersion", "3.28.6"},
                             {"RoomName", "monas-room"}};
    server.Admin({"set", Inbox(), Json({{"Value", {invitation}}}).dump()});
  }
  std::string uid;
};

// The invitation leaves the list at once but stays on screen, goes to the side menu when put off,
// and is still taken from there: here into a room that has closed meanwhile.
TEST_F(FriendlyInvitation, PutOffItIsStillTakenFromTheSideMenu) {
  Receive("<b>Mona</b> Lisa");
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

}  // namespace
