#include "app/game_statics.h"

#include "app/catalogue/game_data.h"
#include "app/item_selection.h"
#include "app/profile/local_player.h"
#include "app/shipped_data.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/unlockables.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"
#include "game/match_room.h"
#include "kits/permissions.h"

namespace {

Unlockables& Cosmetics() {
  static Unlockables all = ReadShippedData<Unlockables>("unlockables.json");
  return all;
}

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
  CardActive = nullptr;
  PawnMoving = false;
  AddedInactivityCountThisTurn = false;
  InactivityPlayCount = 0;
  ValuesReset.Raise();
  Reconnecting = Ready = InGame = false;
  BufferedPlayerActions.clear();
  SetSpectating(true);
  isParticipant_ = WasParticipant = false;
  CurrentRoom.clear();
  SelectedTier.reset();
  CompetitivePartnerInfo.reset();
  DisconnectedManually = false;
  IsGameStartedEventLogged = false;
  CurrentGameLoadingState = GameLoadingState::None;
  SelectedLobbyType = LobbyType::None;
}

QString GameStatics::LobbyTypeName() {
  static const QStringList names = {"Friendly", "Competitive", "VIP", "None", "QuickMode"};
  return names.value(static_cast<int>(SelectedLobbyType));
}

void GameStatics::SetSpectating(bool spectating) {
  spectating_ = spectating;
  SpectatingSet.Raise(spectating);
}

void GameStatics::SetIsParticipant(bool participant) {
  isParticipant_ = participant;
  if (participant) WasParticipant = true;
}

int GameStatics::PlayerIndex() {
  if (!MatchRoom::IsInRoom()) return 0;
  const auto* seat = MatchRoom::CurrentPlayer();
  return seat ? seat->index : -1;
}

bool GameStatics::RoomVoiceChatEnabled() {
  return SelectedGameType == GameType::Friendly && MatchRoom::IsInRoom() &&
         MatchRoom::CurrentState()->isVoiceActive;
}

bool GameStatics::QuickModeTutorial() {
  return RemoteValues::TutorialSegment == 1 && LocalPlayer::Profile() && GameData &&
         LocalPlayer::IsLockedBelow(GameData->UnlockLevels.StartTutorial);
}

void GameStatics::ClearTierForOfflineGame() {
  if (!Onboarding) SelectedTier.reset();
}

const QStringList& GameStatics::CompetitiveBotNames() {
  static const auto names = ReadShippedData<QStringList>("bot_names.json");
  return names;
}

Random& GameStatics::RNG() { return Random::Shared(); }

// Drawn from the engine rather than from the time of day, whose product of minute, second and
// millisecond is 0 so often that one deal would keep coming back.
int GameStatics::RandomSeed() { return static_cast<int>(Random::NewSeed() >> 33); }

const Unlockables& GameStatics::AllData() { return Cosmetics(); }

void GameStatics::RefreshItemNames() {
  if (GameData) Cosmetics().Rename(GameData->Items);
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

VlDebugLogger& GameStatics::GeneralDebugLogger() {
  static VlDebugLogger logger;
  return logger;
}
