#include "match_ui/themes/theme_spawner.h"

#include "app/catalogue/tier.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "app/profile/local_player.h"
#include "economy/unlockables.h"
#include "engine/device.h"
#include "framework/library/vl_debug_logger.h"

namespace {

void LogError(const QString& text) {
  GameStatics::GeneralDebugLogger().LogError("ThemeSpawner: " + text);
}

QString WantedId() {
  const QString own = LocalPlayer::Inventory() ? GameStatics::ItemSelection().Battleground() : "";
  // TODO(game): take the room's theme.
  return GameStatics::SelectedTier ? GameStatics::SelectedTier->ThemeId : own;
}

std::optional<ThemeTemplate> TemplateOf(const QString& id, const QString& failure) {
  const BattlegroundStats* record = ThemeSpawner::FindBattleground(id);
  if (!record) {
    LogError(failure + ": the catalogue holds no battleground");
    return std::nullopt;
  }
  return BoardTheme::ReadTemplate(record->boardTemplate);
}

}  // namespace

QString ThemeSpawner::ChooseBattlegroundId() {
  const QString id = WantedId();
  return id.isEmpty() ? DefaultBattlegroundId : id;
}

const BattlegroundStats* ThemeSpawner::FindBattleground(const QString& id) {
  return GameStatics::AllData().Find<BattlegroundStats>(id);
}

void ThemeSpawner::PlaceBoard(QPointF center, double scale) {
  set_boardCenter(center);
  set_boardScale(scale);
  if (spawnedTheme_) spawnedTheme_->screenWidth = Device::Get().canvas().width() / scale;
}

void ThemeSpawner::OnCreate() {
  Device::Touched.Subscribe(this, [this](QPointF point) {
    if (spawnedTheme_) spawnedTheme_->Press((point - boardCenter_) / boardScale_);
  });
}

void ThemeSpawner::OnEnable() {
  std::optional<ThemeTemplate> chosen = TemplateOf(
      ChooseBattlegroundId(), "Could not resolve the battleground, falling back to the default");
  if (!chosen) {
    chosen = TemplateOf(DefaultBattlegroundId, "Could not load the default battleground either");
  }
  if (!chosen) return LogError("No battleground prefab to spawn.");
  set_spawnedTheme(Add<BoardTheme>(*chosen));
}
