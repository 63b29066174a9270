#include "economy/ads/mediation_advertisments_base.h"
#include "engine/json.h"
#include "framework/panels/level_parents.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "kits/ads/desktop_ads.h"
#include "menu/events/events_panel.h"
#include "menu/pacing/showing_manager.h"
#include "minigames/flick/flick_mini_game_panel.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_panel_base.h"
#include "minigames/mini_game_templates.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "minigames/spin_wheel/spin_the_weel_mini_game_panel.h"
#include "minigames/webview/web_view_manager.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/commands.h"

using namespace Pelmora::MiniGames;

namespace {

// A flick game's lobby that plays nothing, to show the lobby and its popups.
class SampleLobby : public gameplay::FlickMiniGamePanel {
 public:
  void StartGame(bool) override {}
  void SubmitMiniGame(const nlohmann::ordered_json&) override {}
};

Json SeededMiniGames() {
  const QByteArray text = ReadFile(Content::Path("seed/database/MiniGames.json")).value();
  server::Json dated = server::Json::parse(text.toStdString());
  server::ResolveDates(dated, JDateTime::NowTimestamp().value);
  return ParseJson(QString::fromStdString(dated.dump())).value();
}

// The seeded mini-games, held as if read, with Sami's data in each.
void UseMiniGames(Pilot& pilot) {
  UseSeededMenu(7);
  PassBySeasonPopups();
  const Json seeded = SeededMiniGames();
  PelmoraMiniGamesManager::ForgetAll();
  PelmoraMiniGamesManager::Hold(FromJson<MiniGamesDefinitions>(seeded["Definitions"]).value());
  const Json& configs = seeded["Configs"];
  PelmoraMiniGamesManager::Hold(
      "spin-wheel",
      std::make_shared<SpinTheWheel::SpinTheWheelMiniGameConfig>(
          FromJson<SpinTheWheel::SpinTheWheelMiniGameConfig>(configs["spin-wheel"]).value()));
  for (const char* id : {"moonshot", "football"}) {
    PelmoraMiniGamesManager::Hold(id, std::make_shared<BasicMiniGameConfig>(
                                          FromJson<BasicMiniGameConfig>(configs[id]).value()));
  }
  PelmoraMiniGamesManager::Hold(
      "lantern-lights", std::make_shared<WebViewMiniGameConfig>(
                            FromJson<WebViewMiniGameConfig>(configs["lantern-lights"]).value()));
  const qint64 later = JDateTime::NowTimestamp().value + 5 * 3600'000;
  BasicMiniGameUserData data = *FromJsonText<BasicMiniGameUserData>(
      QString(R"({"registered": true, "tickets": 7, "currency": 12500, "score": 46,
          "free_entry": {"available": 0, "reset": {"value": %1}},
          "rewarded_entry": {"available": 2, "reset": {"value": %1}},
          "claim_available": true, "extra_data": {"nextRewardIndex": 2, "level": 3},
          "progression": {"play": {"step": 1, "value": 3}, "wins": {"step": 3, "value": 0},
                          "vedioAd": {"step": 0, "value": 1}}})")
          .arg(later));
  for (const char* id : {"spin-wheel", "moonshot", "football"})
    PelmoraMiniGamesManager::Hold(id, data);
  BasicMiniGameUserData free = data;
  free.free_entry.available = 1;
  PelmoraMiniGamesManager::Hold("football", free);
  MiniGameLeaderboard board;
  for (const auto& [id, entry] :
       seeded["Data"]["moonshot"]["Leaderboards"]["weekly"]["Bucket_0"].items()) {
    board.entries[QString::fromStdString(id)] = FromJson<MiniGameLeaderboardEntry>(entry).value();
  }
  PelmoraMiniGamesManager::Hold("moonshot", board);
  MiniGameTemplates::Register<SampleLobby>("minigames/moonshot/panel");
  LoadMenu(pilot);
  // The start popup has an entry of its own.
  PelmoraMiniGamesManager::ShowStartPopup = nullptr;
  UIRemoteImage::StorageLoader = [](const QString& path, UIRemoteImage::PictureCallback show,
                                    VoidCallback failed) {
    const Json files =
        ParseJson(ReadFile(Content::Path("seed/storage/catalogue.json")).value()).value();
    const auto art = files.find(path.toStdString());
    if (art == files.end()) return failed();
    show(QImage(Content::Path("art/" + QString::fromStdString(art->get<std::string>()) + ".png")));
  };
}

template <class T = MiniGamePanelBase>
T* OpenGame(Pilot& pilot, const QString& id) {
  UseMiniGames(pilot);
  auto* section = LevelTwoParent::Get<MiniGamesPanel>();
  section->Show(id);
  pilot.Advance(1);
  return qobject_cast<T*>(section->CurrentPanel());
}

}  // namespace

// The events tab with a button for each seeded mini-game above the events.
GALLERY(MiniGamesInEvents) {
  UseMiniGames(pilot);
  LevelTwoParent::Get<EventsPanel>()->Open();
  pilot.Advance(1);
}

// The wheel in the phone's layout, with an advert's play left and seven tickets.
GALLERY(MiniGameWheel) { OpenGame(pilot, "spin-wheel"); }

// The wheel in the tablet's layout, on a tablet's screen, with its spin counts open.
GALLERY(MiniGameWheelTablet) {
  pilot.app().stage().resize(690, 920);
  auto* wheel = OpenGame<SpinTheWeelMiniGamePanel>(pilot, "spin-wheel");
  wheel->ToggleMultiplierPanel();
  pilot.Advance(0.5);
}

// The wheel on a phone turned on its side, which the tablet's layout serves.
GALLERY(MiniGameWheelLandscape) {
  pilot.app().stage().resize(1020, 470);
  OpenGame(pilot, "spin-wheel");
}

// The wheel's store: tickets for gems and coins, and items for its tokens.
GALLERY(MiniGameStore) {
  OpenGame<BasicMiniGamePanel>(pilot, "spin-wheel")->OpenStore();
  pilot.Advance(1);
}

// A flick game's lobby, with a mission to claim.
GALLERY(MiniGameLobby) { OpenGame(pilot, "moonshot"); }

GALLERY(MiniGameMissions) {
  OpenGame<BasicMiniGamePanel>(pilot, "moonshot")->OpenMissions();
  pilot.Advance(1);
}

// The bucket's best with Sami's own score among them.
GALLERY(MiniGameLeaderboard) {
  OpenGame<BasicMiniGamePanel>(pilot, "moonshot")->OpenLeaderboard();
  pilot.Advance(1);
}

// The start popup, on the first game's info.
// The popup shows once a run, which the sample's menu has counted as gone by: a fresh run's count,
// past the season's news and offer, lets it show.
GALLERY(MiniGamesStartPopup) {
  UseMiniGames(pilot);
  ShowingManager::Instance()->Destroy();
  World::Persistent()->Add<ShowingManager>();
  PassBySeasonNewsAndOffer();
  LevelThreeParent::Get<ThreePanelMiniGamesPopup>()->ShowAllMiniGames();
  pilot.Advance(1);
}

// A game that cannot be shown: the section's error.
GALLERY(MiniGamesError) {
  UseMiniGames(pilot);
  LevelTwoParent::Get<MiniGamesPanel>()->Show("no-such-game");
  pilot.Advance(1);
}

// The web game's page in its frame, as the desktop's web engine draws it from the local server,
// with an advert to watch and the store's first packs.
GALLERY(MiniGameWebGame) {
  if (!WebViews::Make) Gallery::CannotDrawHere("the web engine needs a display");
  DesktopAds::script.fills = true;
  UseMiniGames(pilot);
  ListProducts(pilot);
  pilot.Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  const Json seeded = SeededMiniGames()["Configs"]["lantern-lights"];
  auto config =
      std::make_shared<WebViewMiniGameConfig>(FromJson<WebViewMiniGameConfig>(seeded).value());
  config->base_url =
      QString::fromStdString(pilot.app().local_server()->Address()) + config->base_url;
  PelmoraMiniGamesManager::Hold("lantern-lights", config);
  LevelTwoParent::Get<MiniGamesPanel>()->Show("lantern-lights");
  pilot.Advance(1);
  const QString waited = PilotCommand::Run(pilot, "web-wait 60");
  if (!waited.startsWith("ok")) throw PilotError(waited);
  // The page lays out its packs once the bridge has told it the products.
  pilot.UntilOnTheWall([] { return false; }, 1.5);
}
