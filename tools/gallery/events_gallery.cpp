#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_parents.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "menu/events/event_leaderboard.h"
#include "menu/events/event_registration_panel.h"
#include "menu/events/events_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

// The file storage as the server is seeded: its pictures are baked art.
void ServeSeededStorage() {
  UIRemoteImage::StorageLoader = [](const QString& path, UIRemoteImage::PictureCallback show,
                                    VoidCallback failed) {
    const QByteArray text = ReadFile(Content::Path("seed/storage/catalogue.json")).value();
    const Json files = ParseJson(text).value();
    const auto art = files.find(path.toStdString());
    if (art == files.end()) return failed();
    show(QImage(Content::Path("art/" + QString::fromStdString(art->get<std::string>()) + ".png")));
  };
}

// Sami on the menu under the seeded events, registered in those of `registered`.
void UseEvents(Pilot& pilot, std::vector<QString> registered = {}) {
  UseSeededMenu(7);
  PelmoraPlayer::Stats().RegisteredEvents = std::move(registered);
  // The season's news and offer are pictures of their own.
  PassBySeasonPopups();
  LoadMenu(pilot);
  ServeSeededStorage();
  GameStatics::ActiveEvents.clear();
  for (const Events& event : Catalogue::Current->Events) {
    if (!event.IsActive() && !event.IsRegistrationActive()) continue;
    GameStatics::ActiveEvents.push_back(std::shared_ptr<const Events>(Catalogue::Current, &event));
  }
}

std::shared_ptr<const Events> EventNamed(const QString& id) {
  for (const Events& event : Catalogue::Current->Events) {
    if (event.EventId == id) return std::shared_ptr<const Events>(Catalogue::Current, &event);
  }
  return nullptr;
}

std::vector<LeadrboardEntry> Rows(int count, int mine) {
  // Each name with a face that goes with it: an even face a man's, an odd one a woman's.
  static const std::vector<std::pair<QString, int>> kPlayers = {
      {"Layla", 1}, {"Omar Haddad", 2}, {"نور الهدى", 3},   {"Karim", 4},
      {"Rania", 5}, {"حمزة", 6},        {"Sami Nasser", 8}, {"Hana Salem", 7}};
  std::vector<LeadrboardEntry> rows;
  for (int i = 0; i < count; ++i) {
    const bool me = i + 1 == mine;
    const auto& [name, face] = kPlayers[size_t(i) % kPlayers.size()];
    rows.push_back({me ? PelmoraPlayer::GetUserId() : "p" + QString::number(i),
                    me ? PelmoraPlayer::MiniProfile().AvatarUrl : QString("1#%1#000").arg(face),
                    me ? "Sami" : name, 40 - i});
  }
  return rows;
}

EventLeaderboard* OpenEvent(Pilot& pilot, const QString& id, bool rulesRead) {
  UseEvents(pilot, {id});
  GameStatics::ActiveEvent = EventNamed(id);
  if (rulesRead) StoredSettings::SetInt(id + "_rules_read", 1);
  auto* screen = LevelThreeParent::Get<EventLeaderboard>();
  screen->ShowActiveEvent();
  pilot.Advance(0.5);
  return screen;
}

}  // namespace

// The seeded events that show: one opening for registration for free, and one running.
GALLERY(EventsTab) {
  UseEvents(pilot, {"majlis_cup"});
  LevelTwoParent::Get<EventsPanel>()->Open();
  pilot.Advance(1);
}

GALLERY(EventsTabEmpty) {
  UseEvents(pilot);
  GameStatics::ActiveEvents.clear();
  LevelTwoParent::Get<EventsPanel>()->Open();
  pilot.Advance(1);
}

GALLERY(EventRegistration) {
  UseEvents(pilot);
  LevelThreeParent::Get<EventRegistrationPanel>()->Show(EventNamed("lantern_nights"));
  pilot.Advance(1);
}

GALLERY(EventRegistrationPaid) {
  UseEvents(pilot);
  LevelThreeParent::Get<EventRegistrationPanel>()->Show(EventNamed("majlis_cup"));
  pilot.Advance(1);
}

// The first opening of an event shows its rules.
GALLERY(EventScreenRules) { OpenEvent(pilot, "majlis_cup", false); }

// Sami is seventh: his row is pinned below the others.
GALLERY(EventScreenBoard) {
  OpenEvent(pilot, "majlis_cup", true)->PopulateLeaderboard(Rows(12, 7));
  pilot.Advance(0.5);
}

GALLERY(EventScreenLongNames) {
  std::vector<LeadrboardEntry> rows = {{"a", "1#3#000", QString(60, QChar(0x0645)), 9000000},
                                       {"b", "1#8#000", QString("Abcdefghij").repeated(6), 12345}};
  OpenEvent(pilot, "majlis_cup", true)->PopulateLeaderboard(rows);
  pilot.Advance(0.5);
}

GALLERY(EventScreenEmpty) {
  OpenEvent(pilot, "majlis_cup", true)->PopulateLeaderboard({});
  pilot.Advance(0.5);
}

// No database answers here: the read fails.
GALLERY(EventScreenFailed) {
  OpenEvent(pilot, "majlis_cup", true);
  pilot.Advance(1);
}

GALLERY(EventScreenLoading) {
  OpenEvent(pilot, "majlis_cup", true)->set_loading(true);
  Gallery::ShootAtOnce();
}

// The reward page of the ended race, before the board's reply.
GALLERY(EventReward) {
  UseEvents(pilot, {"falcon_race"});
  GameStatics::ActiveRewardEvent = EventNamed("falcon_race");
  LevelThreeParent::Get<EventLeaderboard>()->ShowReward(Hold(), Hold(), {});
  pilot.Advance(1);
}

// The reward page of a podium place: its prize to claim.
GALLERY(EventRewardWon) {
  UseEvents(pilot, {"falcon_race"});
  GameStatics::ActiveRewardEvent = EventNamed("falcon_race");
  auto* screen = LevelThreeParent::Get<EventLeaderboard>();
  screen->ShowReward(Hold(), Hold(), {});
  screen->PlaceFound(true, 2);
  pilot.Advance(1);
}

// From the rules to the board: the rules slide out above as the board drops in.
GALLERY(EventScreenSliding) {
  auto* screen = OpenEvent(pilot, "majlis_cup", false);
  screen->PopulateLeaderboard(Rows(12, 7));
  screen->SwitchPanels(EventLeaderboard::Leaderboard);
  pilot.Advance(0.18);
  Gallery::ShootAtOnce();
}
