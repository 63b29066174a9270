// Below the chat's level, with onboarding on, a player reads the public chat but does not write:
// the chat's line carries the lock, a tap on it says from which level, and the server refuses a
// post that comes all the same.
#include "backend/firebase_remote_config_client.h"
#include "framework/text/language.h"
#include "server/server.h"
#include "social/chat/chat_threads.h"
#include "tests/journeys/journey.h"
#include "tools/pilot/items.h"
#include "tools/pilot/signed_in.h"

namespace {

class ChatLock : public testing::Test {
 protected:
  server::Server& local() { return *pilot.app().local_server(); }
  // Sami signs in by address, onboarding off, into the main menu.
  void SignInAsSami() {
    local().Admin({"config", "EnableOnboardingV2", "false"});
    local().Admin({"account", "sami@example.com", "open sesame"});
    pilot.app().Launch();
    PassBySeasonPopups("season_1");
    pilot.WaitAndTap("EmailLoginBttn");
    pilot.WaitAndTap("EmailInput");
    pilot.Type("sami@example.com");
    pilot.WaitAndTap("PasswordInput");
    pilot.Type("open sesame");
    pilot.WaitAndTap("FormSubmit");
    NameAccount(pilot, "Sami");
  }

  Pilot pilot{TestOptions()};
};

TEST_F(ChatLock, BelowItsLevelThePlayerReadsTheChatAndIsToldWhenTheyMayWrite) {
  SignInAsSami();

  // Onboarding is on again, as the next start would read it, and Sami is at level 1 of 3.
  local().Admin({"config", "EnableOnboardingV2", "true"});
  RemoteValues::EnableOnboarding = true;
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
  pilot.Wait("Message");
  EXPECT_TRUE(pilot.Sees("LockChatByLevel"));
  EXPECT_TRUE(pilot.Text("LockChatByLevel").contains("Unlock chat at level 3"));
  pilot.Tap("LockChatByLevel");
  pilot.Wait("MessageText");
  EXPECT_EQ(pilot.Text("MessageText"), "You can send message at level 3");

  int refused = 0;
  NewChatThreadsMan::AddMessageToThread("public_chat", "past the lock", {},
                                        {AppOwner(), [&refused](int status) { refused = status; }});
  pilot.Until([&refused] { return refused != 0; }, "the server's answer");
  EXPECT_EQ(refused, 231);
}

}  // namespace

namespace {

// What side a label's lines start on, as drawn: its text item's alignment after mirroring.
Qt::Alignment DrawnAlignment(const QQuickItem& label) {
  for (const QQuickItem* child : label.childItems()) {
    if (child->inherits("QQuickText")) {
      return Qt::Alignment(child->property("effectiveHorizontalAlignment").toInt());
    }
  }
  return {};
}

// In either language a message's lines start where the message itself does: an English one on the
// left of its bubble on an Arabic screen too, an Arabic one on the right.
TEST_F(ChatLock, EachMessageStartsOnTheSideOfItsOwnScript) {
  SignInAsSami();
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
  pilot.Wait("Message");
  for (const Language::Id language : {Language::English, Language::Arabic}) {
    SCOPED_TRACE(language);
    Language::Set(language);
    pilot.Advance(0.5);
    int arabic = 0, english = 0;
    for (const QQuickItem* item : items::Named(*pilot.app().stage().canvas())) {
      if (item->objectName() != "Message") continue;
      const QString text = item->property("text").toString();
      ++(text.isRightToLeft() ? arabic : english);
      EXPECT_EQ(DrawnAlignment(*item), text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft)
          << text.toStdString();
    }
    EXPECT_GT(arabic, 0);
    EXPECT_GT(english, 0);
  }
  Language::Set(Language::English);
}

}  // namespace
