#pragma once

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "engine/files.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "server/database/seeds.h"
#include "tools/gallery/sample_player.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/signed_in.h"

// Puts Sami at `level` under a small catalogue, which is returned for the caller to add to.
inline GameData& UseSampleMenu(int level) {
  UseSamplePlayer();
  const auto catalogue = std::make_shared<GameData>();
  for (int end = 1; end <= 20; ++end) catalogue->LevelsExperience.push_back(200 * end);
  catalogue->UnlockLevels = {.Currencies = 2,
                             .Store = 2,
                             .YourGift = 2,
                             .OfflineMode = 2,
                             .Complex = 4,
                             .OnlineMode = 2,
                             .Challenges = 5,
                             .QuickMode = 2,
                             .Events = 4,
                             .Leaderboard = 3,
                             .Chat = 3,
                             .Offers = 3,
                             .Exchange = 5,
                             .SeasonPass = 4,
                             .StartTutorial = 2};
  Catalogue::Current = catalogue;
  RemoteValues::EnableOnboarding = true;
  PelmoraPlayer::Stats().Experience = 200 * level - 70;
  PelmoraPlayer::Stats().LastClaimedLevelReward = level;
  // As if the live read of the missions had answered: the sample player has none under way.
  PelmoraPlayer::MissionsStatsUpdated = true;
  return *catalogue;
}

// As `UseSampleMenu`, under the catalogue that the server is seeded with, dated from today.
inline GameData& UseSeededMenu(int level) {
  GameData& catalogue = UseSampleMenu(level);
  const QByteArray text = ReadFile(Content::Path("seed/database/GameData.json")).value();
  server::Json dated = server::Json::parse(text.toStdString());
  server::ResolveDates(dated, JDateTime::NowTimestamp().value);
  GameData seeded =
      FromJson<GameData>(ParseJson(QString::fromStdString(dated.dump())).value()).value();
  seeded.UnlockLevels = catalogue.UnlockLevels;
  seeded.LevelsExperience = catalogue.LevelsExperience;
  catalogue = seeded;
  return catalogue;
}

inline void LoadMenu(Pilot& pilot) {
  Scenes::Load(SceneId::Main);
  pilot.Advance(1.5);
  if (PassBySeasonOnSignIn) PassBySeasonPopups();
  if (PassByDailyBoxOnSignIn) PassByDailyBox();
  // The menu's views are made over frames, which a slow build needs more of.
  pilot.Until([] { return !Screen::ViewsComing(); }, "the menu's views");
}

// Asks the app store for its products, as the launch does, and waits for the list.
inline void ListProducts(Pilot& pilot) {
  Purchaser::Instance()->InitializeStore();
  pilot.Until([] { return !Purchaser::ListedProducts().empty(); }, "the product list");
}
