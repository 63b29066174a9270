#include "account/player/pelmora_player.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "framework/text/language.h"
#include "game/table/match_table.h"
#include "kits/attribution/skan_event_tracker.h"
#include "menu/settings/pelmora_setting.h"
#include "tests/journeys/signed_in.h"
#include "tools/pilot/table_commands.h"

namespace {

// From the first launch to the second, by taps alone.
class NewPlayer : public testing::TestWithParam<Language::Id> {
 protected:
  // From the lobby's tables, through the result, and back to the home screen.
  void PlayAtTheFirstTable() {
    pilot->WaitAndTap("Tier0");
    pilot->WaitAndTap("ContinueButton");
    pilot->Until([] { return Scenes::Current() == SceneId::Match; }, "the match", 90);
    SetAutoplay(*pilot, true);
    pilot->Until([] { return GameManager::Instance()->gameOver; }, "the end of the match", 5000);
    SetAutoplay(*pilot, false);
    pilot->WaitAndTap("NewEndScreen/ContinueButton");
    AwaitMenu(*pilot);
  }

  void CollectRewards() {
    for (pilot->Advance(3); NewGenericRewardsPanel::Instance()->IsUp(); pilot->Advance(1)) {
      pilot->WaitAndTap("continueButton");
    }
  }

  void SignIn() {
    pilot->app().Launch();
    Language::Set(GetParam());
    SignInAsGuest(*pilot, "Sami");
  }

  std::optional<Pilot> pilot{TestOptions()};
};

// The guidance keeps the side menu shut, and its button says so.
TEST_P(NewPlayer, IsToldWhyTheMenuStaysShutBeforeTheFirstMatch) {
  SignIn();
  EXPECT_TRUE(pilot->Sees("MenuLock"));
  pilot->WaitAndTap("MenuButton");
  pilot->Wait("SimpleInfoMessage");
  EXPECT_THAT(
      pilot->Text("SimpleInfoMessage").toStdString(),
      testing::HasSubstr(GetParam() == Language::Arabic ? "مباراتك الأولى" : "first match"));
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("SideBarButtonsList"));
  EXPECT_EQ(pilot->WhyNotTappable("CompetitiveButton"), "");
}

TEST_P(NewPlayer, IsGuidedToLevelTwoPlaysOnlineAndFindsAllKept) {
  SignIn();
  EXPECT_TRUE(pilot->Sees("QuickModeButtonLockBackground"));

  pilot->WaitAndTap("CompetitiveButton");
  pilot->WaitAndTap("BackButton");
  pilot->Gone("FirstBasic");
  EXPECT_TRUE(pilot->Sees("RayCastBlocker"));
  pilot->WaitAndTap("CompetitiveButton");
  pilot->WaitAndTap("FirstBasic");
  PlayAtTheFirstTable();
  // The sign-up and the first match climb the conversion ladder; the rates came from the server.
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 3);
  EXPECT_GT(SKANEventTracker::exchangeRate.usd.value("sar"), 0);
  const QByteArray sent = ReadFile(DataFolder::Path("attribution.jsonl")).value_or("");
  EXPECT_TRUE(sent.contains("\"completed_registration\"")) << sent.toStdString();
  EXPECT_TRUE(sent.contains("\"played_first_game\"")) << sent.toStdString();

  pilot->Wait("continueButton");
  EXPECT_TRUE(
      pilot->Text("RewardHeading")
          .contains(GetParam() == Language::Arabic ? "جائزة المستوى 2" : "Level 2 Rewards"));
  CollectRewards();
  // At level 2 the login calendar opens in its turn, with its first day to claim.
  pilot->WaitAndTap("ClaimButton");
  CollectRewards();
  EXPECT_FALSE(pilot->Sees("RayCastBlocker"));

  pilot->WaitAndTap("QuickModeButton");
  PlayAtTheFirstTable();
  CollectRewards();
  EXPECT_EQ(PelmoraPlayer::Stats().Games, 2);

  EXPECT_FALSE(pilot->Sees("MenuLock"));
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("SettingsButton");
  pilot->WaitAndTap("Music");
  for (const char* closing : {"SettingsList", "SideBarButtonsList"}) {
    pilot->Back();
    pilot->Advance(1);
    EXPECT_FALSE(pilot->Sees(closing)) << closing;
  }

  pilot->Advance(4);
  std::map<QString, QString> kept;
  for (const char* name : {"PlayerName", "Level", "CoinsCount", "GemCount", "HomeTab"}) {
    kept[name] = pilot->Text(name);
  }
  pilot->Back();
  pilot->WaitAndTap("AcceptButton");
  EXPECT_TRUE(Device::Get().IsQuitting());
  pilot.reset();
  // The next start, by the wall's clock, is on the day that the box was last offered.
  StoredSettings::SetString("DailyGiftOfferedDay", QDate::currentDate().toString(Qt::ISODate));
  StoredSettings::Close();

  PilotProcess again(".");
  again.Play({"wait CompetitiveButton", "advance 5"});
  for (const auto& [name, text] : kept) EXPECT_EQ(again.Text(name), text);
  EXPECT_FALSE(again.Text("RewardHeading"));
  EXPECT_FALSE(PelmoraSetting::MusicEnabled()) << "as read from the installation's file";
}

INSTANTIATE_TEST_SUITE_P(In, NewPlayer, testing::Values(Language::English, Language::Arabic),
                         [](const auto& run) {
                           return run.param == Language::Arabic ? "Arabic" : "English";
                         });

}  // namespace
