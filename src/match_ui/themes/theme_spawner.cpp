/*
 * Picks the battleground of a match, lays its theme under the table and passes on to it what
 * happens in the match. OnCreate wires up taps, layout changes and match events, while OnEnable
 * resolves an id to a catalogue record, reads that record's template and spawns it. Handlers may
 * run while there is no theme, so those that use spawnedTheme_ test it first. Scripts of
 * particular themes are reached through static Instance pointers, which are tested in the same
 * way.
 */
#include "match_ui/themes/theme_spawner.h"

#include "app/item_selection.h"
#include "base/catalogue/tier.h"
#include "base/profile/local_player.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "match_ui/themes/match_scripts.h"

namespace {

constexpr double kSpotlightDelay = 0.5;

void LogError(const QString& text) { VlDebugLogger::General().LogError("ThemeSpawner: " + text); }

// `failure` opens the logged line and tells what the caller could not do. The result is empty when
// no record is found, so the caller has to pick a fallback.
std::optional<ThemeTemplate> TemplateOf(const QString& id, const QString& failure) {
  const BattlegroundStats* record = ThemeSpawner::FindBattleground(id);
  if (!record) {
    LogError(failure + ": the catalogue holds no battleground");
    return std::nullopt;
  }
  return BoardTheme::ReadTemplate(record->boardTemplate);
}

}  // namespace

ThemeSpawner::ThemeSpawner(MatchTable* table)
    : Screen(Layer::Scene), layout_(table->game()->layout()), table_(table) {
  table->BringToFront();
}

QString ThemeSpawner::ThemeFor(const MatchSetup& setup) {
  const QString own = LocalPlayer::Inventory() ? ItemSelection::Current().Battleground() : "";
  const PelmoraColyseus::RoomState* room = MatchRoom::CurrentState();
  // In a friendly lobby a null themeId gives way to the player's own battleground. An id that is
  // empty but not null is returned as it is, so "" does not turn into the player's own.
  if (room && setup.InFriendlyLobby()) return room->themeId.isNull() ? own : room->themeId;
  if (setup.tier) return setup.tier->ThemeId;
  if (room) {
    LogError(QString("In a %1 room with no tier selected, using the player's own battleground.")
                 .arg(MatchStatics::LobbyTypeName(setup.lobby)));
  }
  return own;
}

QString ThemeSpawner::ChooseBattlegroundId() {
  const GameManager* game = GameManager::Instance();
  const QString id = game ? game->setup().theme : QString();
  return id.isEmpty() ? DefaultBattlegroundId : id;
}

const BattlegroundStats* ThemeSpawner::FindBattleground(const QString& id) {
  return Unlockables::Shipped().Find<BattlegroundStats>(id);
}

void ThemeSpawner::OnCreate() {
  Device::Touched.Subscribe(this, [this](QPointF point) {
    if (spawnedTheme_) spawnedTheme_->Press(layout_->ToTable(point));
  });
  for (auto change : {&TableLayout::rearranged, &TableLayout::boardCenterChanged,
                      &TableLayout::boardScaleChanged}) {
    connect(layout_, change, this, &ThemeSpawner::FitTheme);
  }
  FollowMatch();
  FollowPawns();
}

void ThemeSpawner::OnEnable() {
  std::optional<ThemeTemplate> chosen = TemplateOf(
      ChooseBattlegroundId(), "Could not resolve the battleground, falling back to the default");
  if (!chosen) {
    chosen = TemplateOf(DefaultBattlegroundId, "Could not load the default battleground either");
  }
  if (!chosen) return LogError("No battleground prefab to spawn.");
  Spawn(*chosen);
}

void ThemeSpawner::Spawn(const ThemeTemplate& chosen) {
  set_spawnedTheme(Add<BoardTheme>(chosen));
  // FitTheme works on spawnedTheme_ and returns at once while that is null, so the theme has to be
  // set first. Otherwise it would stay unarranged until the next layout signal.
  FitTheme();
  table_->set_bare(false);
}

void ThemeSpawner::FollowMatch() {
  GameManager* game = table_->game();
  connect(game, &GameManager::turnCountChanged, this, [this, game] {
    if (spawnedTheme_) spawnedTheme_->seatOnTurn = game->currentPlayerIndex();
  });
  game->OnTurnChange.Subscribe(this, [this] {
    if (spawnedTheme_) spawnedTheme_->TurnChanged.Raise();
  });
  const auto color_bases = [](int bottom_seat) {
    if (BattlegroundBoardSetup::Instance) BattlegroundBoardSetup::Instance->Init(bottom_seat);
  };
  MatchEvents::LocalBaseSeated.Subscribe(this, color_bases);
  // A spectator has no base, but must see the right colours all the same.
  MatchEvents::SeatsPlaced.Subscribe(this, [=] { color_bases(game->bases[0]->baseIndex()); });
}

void ThemeSpawner::FollowPawns() {
  // The pointer to member lets three pawn events share this code and differ in the glitch
  // animation alone. The park board plays the same animation for each of them.
  const auto react = [](void (GlitchBoard::*glitch)()) {
    if (ThemeParkBoard* park = ThemeParkBoard::Instance) park->PlayBoardAnimation();
    if (GlitchBoard* board = GlitchBoard::Instance) (board->*glitch)();
  };
  MatchEvents::PawnPlaced.Subscribe(this,
                                    [=](Pawn*) { react(&GlitchBoard::PlayNewStoneAnimation); });
  MatchEvents::PawnKilled.Subscribe(this, [=](Pawn*) { react(&GlitchBoard::PlayKillAnimation); });
  MatchEvents::PawnCameHome.Subscribe(this, [=](Pawn* pawn) {
    if (NeonScript* neon = NeonScript::Instance) {
      neon->StartAnimation(pawn, pawn->ownedBase()->baseIndex(), kSpotlightDelay);
    }
    react(&GlitchBoard::PlayCelebrationAnimation);
  });
}

void ThemeSpawner::FitTheme() {
  if (!spawnedTheme_) return;
  spawnedTheme_->Arrange(int(layout_->shape()));
  // The theme is given the window in table coordinates, the same ones that taps are converted to.
  // Both corners have to be converted again whenever the layout moves or scales.
  const QRectF window({}, layout_->viewport());
  spawnedTheme_->screen = {layout_->ToTable(window.topLeft()),
                           layout_->ToTable(window.bottomRight())};
}
