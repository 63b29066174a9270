#pragma once

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "menu/pacing/showing_manager.h"
#include "menu/season_pass/season_pass_news_popup.h"
#include "tools/pilot/remote_pilot.h"

// The way into the game, for journeys that begin in the main menu. A name has 3 letters or more.

// Counts the seeded mini-games' info, which the start popup shows once a run, as shown already.
inline void PassByMiniGamesPopup(ShowingManager& pacing) {
  const auto text = ReadFile(Content::Path("seed/database/MiniGames.json"));
  const auto seeded = text ? ParseJson(*text) : std::nullopt;
  if (!seeded || !seeded->contains("Definitions")) return;
  for (const auto& [id, definition] : (*seeded)["Definitions"]["miniGames"].items()) {
    pacing.UpdatePopupsDataPerSession("MiniGamesStartPopup", QString::fromStdString(id));
  }
}

// Counts the season's news and the offer of its pass, which the first menu of a run shows, as shown
// already. Without `seasonId`, the running season's.
inline void PassBySeasonNewsAndOffer(QString seasonId = {}) {
  ShowingManager* pacing = ShowingManager::Instance();
  if (!pacing) return;
  if (seasonId.isEmpty()) {
    const auto catalogue = Catalogue::Current;
    const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
    if (season) seasonId = season->Id;
  }
  if (!seasonId.isEmpty())
    pacing->UpdatePopupsDataPerSession(SeasonPassNewsPopup::kPopupId, seasonId);
  pacing->UpdatePopupsDataPerSession("SeasonPassPurchase");
}

// As `PassBySeasonNewsAndOffer`, and the mini-games' start popup too: for journeys about other
// things.
inline void PassBySeasonPopups(QString seasonId = {}) {
  PassBySeasonNewsAndOffer(seasonId);
  if (ShowingManager* pacing = ShowingManager::Instance()) PassByMiniGamesPopup(*pacing);
}

// Counts the daily box as offered in this run, for journeys about other things: a journey's clock
// runs ahead of the wall's, and a menu past midnight would offer the next day's box.
inline void PassByDailyBox() {
  if (ShowingManager* pacing = ShowingManager::Instance())
    pacing->UpdatePopupsDataPerSession(DailyGiftPanel::kPopupId);
}

// Returns once the loading overlay has lifted from the main menu.
inline void AwaitMenu(Pilot& pilot) {
  pilot.Until(
      [] { return Scenes::Current() == SceneId::Main && !OverScenesElement::Instance()->shown(); },
      "the main menu");
}

// Fills in the new-account panel.
inline void NameAccount(Pilot& pilot, const QString& name) {
  pilot.WaitAndTap("NameInputField");
  pilot.Key(Qt::CTRL | Qt::Key_A);
  pilot.Type(name);
  pilot.WaitAndTap("NextButton");
  pilot.WaitAndTap("AcceptButton");
  AwaitMenu(pilot);
}

// Whether a guest who signs in below, or a sample menu that loads, passes by the season's news
// and offer: only the tests of those popups want them.
inline bool PassBySeasonOnSignIn = true;

// Whether a guest who signs in below, or a journey's launch, passes by the daily box: only the
// journeys of the box and of the start-up's order want it.
inline bool PassByDailyBoxOnSignIn = true;

// For an app that has just been launched on an empty data folder.
inline void SignInAsGuest(Pilot& pilot, const QString& name) {
  pilot.WaitAndTap("GuestLogin");
  NameAccount(pilot, name);
  if (PassBySeasonOnSignIn) PassBySeasonPopups();
  if (PassByDailyBoxOnSignIn) PassByDailyBox();
}

inline void SignInAsGuest(RemotePilot& player, const QString& name) {
  player.Play({"press GuestLogin", "press NameInputField", "type " + name, "press NextButton",
               "press AcceptButton", "gone LoginLogo", "gone BackgroundHolder", "season-told",
               "daily-box-told"});
}
