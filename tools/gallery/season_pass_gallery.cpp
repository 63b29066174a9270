#include "account/player/pelmora_player.h"
#include "engine/world.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/developer/season_pass_testing.h"
#include "menu/season_pass/season_pass_manager.h"
#include "menu/season_pass/season_pass_news_popup.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// A guest on the home screen, with `record` written below their data node at `path` first, once
// the start-up's own popups, which are not what these pictures are of, have gone.
void SignedInHome(Pilot& pilot, const std::string& path = {}, const std::string& record = {}) {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  const std::string node = PelmoraPlayer::LocalPlayerDataPath().toStdString();
  if (!record.empty()) local.Admin({"set", node + path, record});
  pilot.Advance(3);
  BackManager::UnwindAll();
  pilot.Advance(1);
}

// A guest some way into the season, with rewards claimed and missions under way, on the page's
// tab `tab`.
SeasonPassManager* OpenSeason(Pilot& pilot, int tab, const std::string& missions) {
  SignedInHome(pilot, "MissionsStats", missions);
  SeasonPassManager::Open();
  auto* page = LevelTwoParent::Get<SeasonPassManager>();
  pilot.Advance(1);
  page->SwitchTab(tab);
  pilot.Advance(1.5);
  return page;
}

constexpr auto kUnderWay = R"({"SeasonPass": {"Id": "season_1", "Progress": 420,
    "ClaimedNormalRewardLevels": [1, 2], "ClaimedPremiumRewardLevels": []},
  "DailyMissions": [{"Id": "day3_PlayQuick", "Progress": 1},
                    {"Id": "day3_specific_card_played", "Progress": 7, "IsComplete": true}],
  "WeeklyMissions": [{"Id": "week1_play", "Progress": 5}]})";

}  // namespace

GALLERY(SeasonPassTrack) { OpenSeason(pilot, 0, kUnderWay); }

GALLERY(SeasonPassNewSeason) { OpenSeason(pilot, 0, ""); }

// A holder of the premium pass, with free and premium rewards claimed side by side.
GALLERY(SeasonPassPremiumTrack) {
  SignedInHome(pilot, "ProfileStats/PurchasedSeasonPasses", R"(["season_1"])");
  const std::string node = PelmoraPlayer::LocalPlayerDataPath().toStdString();
  pilot.app().local_server()->Admin({"set", node + "MissionsStats", R"({"SeasonPass": {
      "Id": "season_1", "Progress": 800, "ClaimedNormalRewardLevels": [1, 2, 3],
      "ClaimedPremiumRewardLevels": [1, 2]}})"});
  pilot.Advance(1);
  SeasonPassManager::Open();
  pilot.Advance(1.5);
}

GALLERY(SeasonPassDaily) { OpenSeason(pilot, 1, kUnderWay); }

GALLERY(SeasonPassWeekly) { OpenSeason(pilot, 2, kUnderWay); }

GALLERY(SeasonPassLoading) {
  SeasonPassManager* page = OpenSeason(pilot, 0, kUnderWay);
  page->set_rows({});
  page->set_waiting(true);
}

GALLERY(SeasonPassLongNames) {
  SeasonPassManager* page = OpenSeason(pilot, 1, kUnderWay);
  page->set_title({"The Very Long Nights of the Lamp and the Forty Marbles of the Desert",
                   "ليالي المصباح الطويلة جدًا والأحجار الأربعون في قلب الصحراء"});
  QVariantList missions = page->dailyMissions();
  if (!missions.isEmpty()) {
    QVariantMap first = missions.front().toMap();
    first["title"] =
        QStringList{"Prevent Marbles From Reaching Safety Using the Five Card in Competetive Games",
                    "امنع الأحجار من دخول بر الأمان بإستخدام كرت الخمسة في العاب منافسة"};
    missions.front() = first;
    page->set_dailyMissions(missions);
  }
}

// A claim that the server refuses: the page says so and leaves the slot claimable.
GALLERY(SeasonPassFailedClaim) {
  SeasonPassManager* page = OpenSeason(pilot, 0, kUnderWay);
  pilot.app().local_server()->Admin({"fail", "ClaimSeasonPassReward", "500"});
  page->Claim(2, false);
  pilot.Advance(1);
}

GALLERY(SeasonPassNews) {
  SignedInHome(pilot);
  if (auto* popup = LevelThreeParent::Get<SeasonPassNewsPopup>()) popup->Show();
  pilot.Advance(2);
}

// Before its background and logo have come.
GALLERY(SeasonPassNewsLoading) {
  SignedInHome(pilot);
  auto* popup = LevelThreeParent::Get<SeasonPassNewsPopup>();
  if (!popup) return;
  popup->Show();
  pilot.Advance(2);
  for (UIRemoteImage* picture : {popup->background(), popup->logoEnglish(), popup->logoArabic()}) {
    picture->set_image({});
    picture->set_loading(true);
  }
}

// Half-way through the challenge: two targets passed and claimed, the third under way.
GALLERY(ChallengePass) {
  SignedInHome(pilot, "ProfileStats/BattlePass",
               R"({"Id": "hunter", "GamesPlayed": 6, "Progress": 11,
                   "Tasks": [{"IsClaimed": true}, {"IsClaimed": true}]})");
  BattlePassManager::Open();
  pilot.Advance(1.5);
}

// The developers' panel over the season's page, a number typed in.
GALLERY(SeasonPassTesting) {
  OpenSeason(pilot, 1, kUnderWay);
  auto* panel = World::Scene()->Add<SeasonPassTesting>();
  panel->Open();
  panel->numberInput()->set_text("12");
  pilot.Advance(1);
}
