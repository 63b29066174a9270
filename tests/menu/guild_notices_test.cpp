/*
 * Checks that the guild rows of the side menu and the notification counter stay in step. A test
 * adds one NotificationManager to the scene, builds the menu with LoadMenu, then hands a
 * Notifications node to GuildNotices and compares the rows in SidebarMenu with the counter. The
 * manager stands outside the menu object, so its count outlives a rebuilt menu.
 */
#include "menu/side/guild_notices.h"

#include "menu/side/notification_manager.h"
#include "menu/side/sidebar_menu.h"
#include "social/guilds/notices/guild_notice_rows.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// The menu's guild rows over a real server, loaded twice as two visits of the menu would.
class GuildNoticesTest : public CloudTest {
 protected:
  void LoadMenu() {
    // A second call replaces the menu, so side_ and notices_ are taken anew; pointers read before
    // it belong to the old one.
    if (menu_) menu_->Destroy();
    menu_ = scene().Add();
    side_ = menu_->Add<SidebarMenu>();
    notices_ = menu_->Add<GuildNotices>();
  }
  static int Counter() { return NotificationManager::Instance()->NotificationCounter(); }

  Component* menu_ = nullptr;
  SidebarMenu* side_ = nullptr;
  GuildNotices* notices_ = nullptr;
};

TEST_F(GuildNoticesTest, EachNoticeCountsOnceInARunAndTheLeadersNoticeOncePerShowing) {
  scene().Add<NotificationManager>();
  Notifications node;
  // Three requests give one row: the one flagged true gets none, and FALCONS1 comes twice but
  // counts once.
  node.GuildRequests.Data = {{false, "FALCONS1"}, {true, "PEARLS22"}, {false, "FALCONS1"}};
  node.GuildMessages.Data = {{"m1", "FALCONS1", "Kick"}};
  LoadMenu();
  notices_->SetNotifications(&node);
  notices_->SetNotifications(&node);
  EXPECT_EQ(side_->guildElements()->count(), 2) << "one invitation, one notice";
  EXPECT_EQ(Counter(), 2);

  LoadMenu();
  notices_->SetNotifications(&node);
  EXPECT_EQ(side_->guildElements()->count(), 2) << "a new menu shows them again";
  EXPECT_EQ(Counter(), 2) << "but counts them no more";

  node.GuildMessages.Data.push_back({"m2", "FALCONS1", "Promote"});
  notices_->SetNotifications(&node);
  EXPECT_EQ(Counter(), 3);
  side_->guildElements()->At<GuildNoticeRow>(2)->Hide();
  EXPECT_EQ(Counter(), 2);

  // Unlike a message, the leader's notice counts again after each hiding: 2, 3, 2, 3.
  notices_->ShowLeaderNotice(true);
  notices_->ShowLeaderNotice(true);
  EXPECT_EQ(Counter(), 3);
  notices_->ShowLeaderNotice(false);
  EXPECT_EQ(Counter(), 2);
  notices_->ShowLeaderNotice(true);
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(side_->guildElements()->count(), 3);
}

TEST_F(GuildNoticesTest, HidingTheInvitationsTakesEachOffTheCountAndLeavesTheNotices) {
  scene().Add<NotificationManager>();
  Notifications node;
  node.GuildRequests.Data = {{false, "FALCONS1"}, {false, "PEARLS22"}};
  node.GuildMessages.Data = {{"m1", "FALCONS1", "Kick"}};
  LoadMenu();
  notices_->SetNotifications(&node);
  ASSERT_EQ(Counter(), 3);
  notices_->HideGuildRequests();
  // The second call must change nothing: the two invitations leave the count once, 3 to 1.
  notices_->HideGuildRequests();
  EXPECT_EQ(Counter(), 1);
  QStringList shown;
  for (int i = 0; i < side_->guildElements()->count(); ++i) {
    auto* row = side_->guildElements()->At<GuildNoticeRow>(i);
    if (row->activeSelf()) shown << row->metaObject()->className();
  }
  EXPECT_EQ(shown, QStringList{"GuildMessageElement"});
}

}  // namespace
