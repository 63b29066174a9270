#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "menu/nav/nav_bar.h"
#include "social/mail/admin_messages_panel.h"
#include "social/mail/system_mail_element.h"
#include "social/mail/system_mail_popup.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A new guest, whose mail holds the welcome letters, with the mail open.
class MailJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Until([] { return NavBar::Instance()->mailCount() == 3; }, "the new mail's count");
    pilot->WaitAndTap("MenuButton");
    pilot->WaitAndTap("MailButton");
    pilot->Wait("welcome-1");
  }

  static SystemMailPopup& popup() { return *LevelThreeParent::Get<SystemMailPopup>(); }
  static NewGenericRewardsPanel& reveal() { return *NewGenericRewardsPanel::Instance(); }
  qint64 Coins() { return Own("/ProfileStats/Coins").get<qint64>(); }

  // Opens a letter and waits for the server's answer.
  void Read(const QString& id) {
    pilot->WaitAndTap(id);
    pilot->Wait("messageViewBodyText");
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the answer");
  }

  void GoThroughReveal() {
    pilot->Until([] { return reveal().IsUp(); }, "the reveal", 20);
    while (reveal().IsUp()) {
      pilot->Until([] { return reveal().canContinue() || !reveal().IsUp(); }, "the next stage");
      if (reveal().IsUp()) pilot->WaitAndTap("continueButton");
    }
    pilot->Advance(1);
  }
};

TEST_F(MailJourney, TheGiftOfALetterIsGrantedOnceAndTheCountFollowsTheLetters) {
  EXPECT_EQ(popup().mailList()->count(), 3);
  EXPECT_TRUE(pilot->Sees("welcome-1/rewardIcon"));
  EXPECT_FALSE(pilot->Sees("welcome-2/rewardIcon"));
  // A line never shows the letter itself.
  EXPECT_EQ(popup().mailList()->At<SystemMailElement>(1)->body(), "...");

  const qint64 coins = Coins();
  Read("welcome-1");
  EXPECT_EQ(popup().rewards()->count(), 2);
  GoThroughReveal();
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(NavBar::Instance()->mailCount(), 2);

  // Back returns to the list; the same letter again grants nothing and shows no reveal.
  pilot->Back();
  pilot->Wait("welcome-1");
  Read("welcome-1");
  pilot->Advance(2);
  EXPECT_FALSE(reveal().IsUp());
  EXPECT_EQ(Coins(), coins + 500);
  pilot->Back();

  // A letter that the server writes now shows at once, and counts as new.
  const std::string id =
      server.Admin({"mail", PelmoraPlayer::GetUserId().toStdString(), "Sorry", "A fix"});
  pilot->Wait(QString::fromStdString(id));
  EXPECT_EQ(NavBar::Instance()->mailCount(), 3);

  // Back closes the mail, and asks nothing about quitting.
  pilot->Back();
  pilot->Until([] { return !popup().IsShowing(); }, "the mail to close");
  pilot->Advance(0.5);
  EXPECT_FALSE(pilot->Sees("AcceptButton"));
}

TEST_F(MailJourney, AFailedAnswerLiftsTheVeilKeepsTheLetterAndGrantsNothing) {
  const qint64 coins = Coins();
  server.Admin({"fail", "MarkSystemMailAsRead", "500"});
  FeedbackManager::Instance()->faliurePopUp()->set_text({});
  Read("welcome-1");
  const auto told = [] { return FeedbackManager::Instance()->faliurePopUp()->text(); };
  pilot->Until([&] { return told() == Translation::Get("General-Error-Occurred-Title"); },
               "the failure");
  EXPECT_TRUE(pilot->Sees("messageViewTitleText"));
  EXPECT_EQ(Coins(), coins);

  // The gift is still there to take.
  server.Admin({"fail", "MarkSystemMailAsRead", "0"});
  pilot->Back();
  Read("welcome-1");
  GoThroughReveal();
  EXPECT_EQ(Coins(), coins + 500);
}

TEST_F(MailJourney, ATappedNoticeIsDimmedMarkedReadAndThePlayersCopyRemoved) {
  pilot->Back();
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  const QString mine = QString::fromStdString(server.Admin({"notice", uid, "For Sami"}));
  // The panel reads once, when it starts; a player without notices of their own still sees
  // everybody's.
  auto* notices = LevelThreeParent::Get<AdminMessagesPanel>();
  pilot->Until([&] { return !notices->loading(); }, "the first read");
  EXPECT_EQ(notices->entries()->count(), 2);
  notices->FetchMessages();
  pilot->Until([&] { return notices->entries()->count() == 3; }, "the notices");
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("NoticesButton");
  pilot->WaitAndTap("Notice_" + mine);
  pilot->WaitAndTap("Notice_weekend-coins");
  for (int row = 0; row < notices->entries()->count(); ++row) {
    const auto* entry = notices->entries()->At<AdminMessageEntry>(row);
    EXPECT_EQ(entry->Read(), entry->MessageId() != "maintenance") << qPrintable(entry->MessageId());
  }
  pilot->Until([&] { return Own("/AdminMessages").is_null(); }, "the player's copy to go");
  EXPECT_FALSE(Stored("AdminMessages")["weekend-coins"].is_null());

  // Read ones are not listed again on this device.
  notices->FetchMessages();
  pilot->Until([&] { return !notices->loading(); }, "the notices");
  ASSERT_EQ(notices->entries()->count(), 1);
  EXPECT_EQ(notices->entries()->At<AdminMessageEntry>(0)->MessageId(), "maintenance");
}

// A player who starts in Arabic is welcomed in Arabic: the new profile says which language it
// reads.
TEST_F(AccountJourney, ANewcomerInArabicGetsTheWelcomeLettersInArabic) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  auto& launched = Launch();
  Language::Set(Language::Arabic);
  SignInAsGuest(launched, "Sami");
  pilot->Until([] { return NavBar::Instance()->mailCount() == 3; }, "the new mail's count");
  EXPECT_EQ(Own("/ProfileData/MiniProfile/SelectedLanguage"), 1);
  EXPECT_EQ(Own("/SystemMail/welcome-1/subject"), "أهلًا بك في بيلمورا!");
}

}  // namespace
