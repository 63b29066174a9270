/*
 * Follows a support answer from the server to the guest who reads it, and checks that the support
 * kit keeps to the game's language. The answer is planted by an admin command, noticed by an
 * unread count, shown as a mark and a notification in the side menu, and then read in the
 * conversation. Taps drive the screens, while the desk, the menu and the kit are asked directly
 * for their state.
 */
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "kits/support/support_kit.h"
#include "menu/side/sidebar_menu.h"
#include "social/support/help_centre_panel.h"
#include "social/support/helpshift_manager.h"
#include "social/support/support_conversation_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A signed-in guest, in the main menu, with the support desk set up.
class SupportJourney : public AccountJourney {
 protected:
  void SetUp() override {
    Language::Set(Language::English);
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    // desk() dereferences this pointer, so the tests can use it only after this wait.
    pilot->Until([] { return HelpshiftManager::Instance() != nullptr; }, "the support desk");
  }

  static HelpshiftManager& desk() { return *HelpshiftManager::Instance(); }
  static SidebarMenu& menu() { return *SidebarMenu::Instance(); }
  int Notifications() { return menu().notificationElements()->count(); }
};

TEST_F(SupportJourney, AnAnswerMarksTheContactLineAndAddsOneNotificationUntilItIsRead) {
  EXPECT_TRUE(desk().IsInitialized());
  EXPECT_FALSE(menu().contactUsIndicator());
  const int before = Notifications();
  const QString uid =
      QString::fromStdString(Own("/ProfileData/MiniProfile/UserId").get<std::string>());
  server.Admin({"support-answer", uid.toStdString(), "Your coins are back."});

  // Two counts in a row add one notification only.
  for (int i = 0; i < 2; ++i) {
    desk().GetUnreadMessageCount();
    pilot->Until([] { return menu().contactUsIndicator(); }, "the contact mark");
    // On the second pass the mark is already up and the wait above returns at once, so this pause
    // is what gives the second count time to show a wrong extra notification.
    pilot->Advance(2.5);
  }
  EXPECT_EQ(Notifications(), before + 1);
  EXPECT_FALSE(desk().ShouldAddNotitication());

  // The side menu's contact line opens the help centre with the seeded articles.
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("ContactUsButton");
  pilot->Wait("Article_1-playing");
  EXPECT_FALSE(menu().contactUsIndicator());
  EXPECT_EQ(LevelThreeParent::Get<HelpCentrePanel>()->articles()->count(), 4);
  pilot->WaitAndTap("Article_2-coins");
  pilot->Wait("articleBody");

  // From there, the conversation: the answer, then the player's own message.
  pilot->WaitAndTap("contactUs");
  pilot->Until(
      [] { return LevelThreeParent::Get<SupportConversationPanel>()->messages()->count() == 1; },
      "the answer");
  // False since the notification was added, and true again once the conversation is open.
  EXPECT_TRUE(desk().ShouldAddNotitication());
  pilot->WaitAndTap("InputField");
  pilot->Type("Thank you!");
  pilot->WaitAndTap("sendButton");
  pilot->Until(
      [] { return LevelThreeParent::Get<SupportConversationPanel>()->messages()->count() == 2; },
      "the sent message");
  EXPECT_EQ(Own("/Support/Unread"), 0);
  EXPECT_EQ(Own("/Support/Messages").size(), 2u);
}

TEST_F(SupportJourney, SwitchingToArabicSwitchesTheKitAtOnce) {
  EXPECT_EQ(SupportKit::Get()->Language(), "en");
  Language::Set(Language::Arabic);
  // The clock isn't advanced in between, so the kit has to follow within Language::Set itself.
  EXPECT_EQ(SupportKit::Get()->Language(), "ar");
  Language::Set(Language::English);
  EXPECT_EQ(SupportKit::Get()->Language(), "en");
}

}  // namespace
