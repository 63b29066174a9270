#include "account/player/pelmora_player.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "menu/season_pass/season_pass_manager.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// A guest some way into the season, with rewards claimed and missions under way, on the page's
// tab `tab`.
SeasonPassManager* OpenSeason(Pilot& pilot, int tab, const std::string& missions) {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  const std::string node = PelmoraPlayer::LocalPlayerDataPath().toStdString();
  if (!missions.empty()) local.Admin({"set", node + "MissionsStats", missions});
  pilot.Advance(3);
  // The start-up's own popups are not what these pictures are of.
  BackManager::UnwindAll();
  pilot.Advance(1);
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

GALLERY(SeasonPassDaily) { OpenSeason(pilot, 1, kUnderWay); }

GALLERY(SeasonPassWeekly) { OpenSeason(pilot, 2, kUnderWay); }

GALLERY(SeasonPassLoading) {
  SeasonPassManager* page = OpenSeason(pilot, 0, kUnderWay);
  page->set_rows({});
  page->set_waiting(true);
}
