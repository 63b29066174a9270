#include "app/game_statics.h"

#include "app/item_selection.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "engine/routine.h"
#include "framework/library/game_version.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "kits/permissions.h"
#include "kits/store/store_kit.h"

namespace {

std::optional<ItemSelection> selection;

}  // namespace

void GameStatics::Initialize() {
  GameData.reset();
  selection.reset();
  if (!Language::IsChosen()) Language::Set(Language::System());
  ResetValues();
  SetOffersSessionCount(OffersSessionCount() + 1);
}

void GameStatics::ResetValues() {
  Players.assign(kSeatCount, {});
  PlayerMiniProfiles.clear();
  ValuesReset.Raise();
  InGame = ready_ = false;
  BufferedPlayerActions.clear();
  SetSpectating(true);
  isParticipant_ = false;
  ForgetMatchSetup();
  CompetitivePartnerInfo.reset();
  IsGameStartedEventLogged = false;
  loadingState_ = GameLoadingState::None;
}

bool GameStatics::QuickModeTutorial() {
  return RemoteValues::TutorialSegment == 1 && LocalPlayer::Profile() && GameData &&
         LocalPlayer::IsLockedBelow(GameData->UnlockLevels.StartTutorial);
}

void GameStatics::RefreshItemNames() {
  if (!GameData) return;
  for (const Stats::Type kind : Unlockables::kNamedKinds) {
    for (const Item& item : GameData->Items.OfKind(kind)) {
      ShippedCosmetics().Rename(kind, item.Id, item.Names);
    }
  }
}

ItemSelection& GameStatics::ItemSelection() {
  // In place before it loads, because loading tells the account, which may ask for it.
  if (!selection) selection.emplace().Load();
  return *selection;
}

int GameStatics::marbleIndex() {
  const auto* marbles = AllData().Find<MarbleSetStats>(ItemSelection().Marble());
  return marbles ? marbles->index : 0;
}

int GameStatics::cardIndex() {
  return AllData().Find<CardbackStats>(ItemSelection().Cardback())->index;
}

bool GameStatics::DisableAds() {
  if (!GameData) return false;
  const RemoteConfigValues& config = GameData->RemoteConfig.UsedConfigs();
  return config.DisableAds && CompareVersions(CurrentVersion(), config.DisableAdsVersion) == 0;
}

QString GameStatics::CurrentVersion() { return VL_GameVersion::Version().appVersion; }

void GameStatics::SetSeasonPassDeepLinkActionActivated(bool activated) {
  seasonPassDeepLink_ = activated;
  if (activated) SeasonPassDeepLinkActivated.Raise();
}

void GameStatics::ResetGuildData() {
  IsLeaveGuildButtonClick = IsCreateGuildButtonClick = false;
  MyGuildPlayers.reset();
}

Routine GameStatics::CallbackAfterDelay(double delay, std::function<void()> callback) {
  co_await Seconds(delay);
  if (callback) callback();
}

Routine GameStatics::RepeatCallbackEveryTime(double repeatTime, std::function<void()> callback) {
  while (true) {
    callback();
    co_await Seconds(repeatTime);
  }
}

Routine GameStatics::AskForPermissions(std::function<void(bool)> callback,
                                       QStringList permissionArgs) {
  for (const QString& permission : permissionArgs) {
    if (!Permissions::IsGranted(permission)) Permissions::Request(permission);
    co_await Until([&] { return Permissions::IsGranted(permission); });
  }
  callback(true);
}

std::vector<StoreProduct>& GameStatics::AvailableIaps() {
  static std::vector<StoreProduct> products;
  return products;
}
