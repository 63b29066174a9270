/*
 * Keeps the list of people watching a friendly room in step with the room's events, and slides the
 * panel that shows them in and out. Ids are held in `ids_` and names in the view state, paired by
 * row, so a change to one needs the same change to the other. `Show` registers the slide out as
 * the back action, and `GoBack` asks `BackManager` for it.
 */
#include "match_ui/hud/spectators.h"

#include "framework/panels/back_manager.h"
#include "framework/widgets/animation_curves.h"
#include "game/match_room.h"
#include "match_ui/match_links.h"
#include "room/colyseus_manager.h"
#include "room/room_events.h"

namespace {
constexpr double kSlideSeconds = 0.25;
}

void Spectators::OnCreate() {
  RoomEvents::SpectatorCame.Subscribe(
      this, [this](const QString& name, const QString& id) { AddSpectator(name, id); });
  RoomEvents::SpectatorWent.Subscribe(this, [this](const QString& id) { RemoveSpectator(id); });
  const PelmoraColyseus::RoomState* room = MatchRoom::CurrentState();
  if (!room || !ColyseusManager::IsFriendly(*room)) return;
  // Those who came before the subscriptions. A watcher is a connected user without a seat, and
  // `AddSpectator` drops an id it already has.
  for (const auto& [id, user] : room->networkUsers) {
    if (user.isConnected && !room->SeatOf(id)) AddSpectator(user.name, id);
  }
}

void Spectators::AddSpectator(const QString& name, const QString& sessionId) {
  if (ids_.contains(sessionId)) return;
  ids_ << sessionId;
  RefreshNumbers(names() << name);
  MatchLinks::ShowJoinedPopup(name);
}

void Spectators::RemoveSpectator(const QString& sessionId) {
  const qsizetype row = ids_.indexOf(sessionId);
  if (row < 0) return;
  QStringList rest = names();
  // The same row leaves both lists: with ids a, b, c, removing b takes out row 1 of each.
  rest.remove(row);
  ids_.remove(row);
  RefreshNumbers(rest);
}

void Spectators::ClearSpectators() {
  ids_.clear();
  RefreshNumbers({});
}

void Spectators::RefreshNumbers(QStringList names) {
  set_count(int(names.size()));
  set_names(names);
}

void Spectators::Show() {
  if (shown()) return;
  BackManager::RegisterBack(Bind([this] { Start(SlideOut()); }));
  Start(SlideIn());
}

void Spectators::GoBack() { BackManager::Back(); }

Routine Spectators::SlideIn() {
  const Hold lock = BackManager::Lock("Spectators");
  set_shown(true);
  co_await Tween::To(slide_property(), 1, kSlideSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  MatchLinks::UseBack(true);
}

Routine Spectators::SlideOut() {
  const Hold lock = BackManager::Lock("Spectators");
  // The slide in, played backwards.
  co_await Tween::Value(this, 0, slide(), kSlideSeconds, [this](double at) {
    set_slide(at);
  }).Easing(PelmorAnimationCurves::DECCELERATE_EASE);
  MatchLinks::UseBack(false);
  // Cleared after the slide, so a `Show` during it returns early.
  set_shown(false);
}
