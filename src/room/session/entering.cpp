// From a mode button to a joined room.

#include "app/catalogue/events.h"
#include "app/catalogue/game_data.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "app/profile/collective_profile.h"
#include "app/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_setup.h"
#include "game/seats/player_basic_info.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "room/room_events.h"
#include "social/presence_handler.h"

namespace {

using LoadingState = GameStatics::GameLoadingState;
using LobbyType = GameStatics::LobbyType;

bool IsPaid(LobbyType lobby) {
  return lobby == LobbyType::Competitive || lobby == LobbyType::QuickMode;
}

void TakePart(const QString& type) {
  GameStatics::SetSpectating(false);
  GameStatics::SetIsParticipant(true);
  if (std::exchange(GameStatics::IsGameStartedEventLogged, true)) return;
  OnlineManager::LogEvent("Game_Started", {{"Type", type}, {"RoomID", GameStatics::CurrentRoom}});
}

}  // namespace

void ColyseusManager::Connect() {
  ColyseusWrapper::Instance()->Initialize("PelmoraRoom");
  OnConnected();
}

void ColyseusManager::OnConnected() {
  DebugLogger.Log("OnConnected");
  OnJoinedLobby();
}

void ColyseusManager::OnJoinedLobby() {
  DebugLogger.Log("OnJoinedLobby");
  if (GameStatics::CurrentGameLoadingState == LoadingState::None) {
    GameStatics::CurrentGameLoadingState = LoadingState::InLobby;
  }
  ColyseusWrapper& wrapper = *ColyseusWrapper::Instance();
  if (InMatchScene()) {
    if (!GameStatics::CurrentRoom.isEmpty()) wrapper.JoinExistingRoom(GameStatics::CurrentRoom);
    return;
  }
  GenericPopUp::HideLoading();
  // TODO(friendly): follow an accepted invitation, to its room or to the waiting panel.
  if (!FriendRoomName.isEmpty()) {
    GameStatics::SelectedGameType = GameStatics::GameType::Friendly;
    GameStatics::SelectedLobbyType = LobbyType::Friendly;
    GenericPopUp::ShowLoading();
    wrapper.JoinExistingRoom(std::exchange(FriendRoomName, {}));
  }
  OpenLobbyScreen();
}

void ColyseusManager::OpenLobbyScreen() {
  const LobbyType type = GameStatics::SelectedLobbyType;
  // One who has closed the lobby need not hear of a connection that ends afterwards.
  const CallBack closed = Bind([] { GameStatics::DisconnectedManually = true; });
  if (type == LobbyType::Competitive) LevelTwoParent::Get<CompetitiveLobby>()->Show(closed);
  if (type == LobbyType::QuickMode) LevelTwoParent::Get<QuickModeLobby>()->Show(closed);
  // TODO(friendly): show the friendly lobby.
}

std::shared_ptr<const Tier> ColyseusManager::FindInvitedTier(const QString& tierId) {
  const auto catalogue = GameStatics::GameData;
  if (tierId.isEmpty() || !catalogue) return nullptr;
  std::vector<const std::vector<Tier>*> lists = {&catalogue->Tiers};
  const CollectiveProfile* profile = LocalPlayer::Profile();
  for (const auto& event : GameStatics::ActiveEvents) {
    if (profile && event->IsActive() && profile->ProfileStats.IsEventRegistered(event->EventId)) {
      lists.push_back(&event->Tiers);
    }
  }
  if (const BattlePassData* pass = catalogue->ActiveBattlePass()) lists.push_back(&pass->Tiers);
  for (const std::vector<Tier>* tiers : lists) {
    const auto found = std::ranges::find(*tiers, tierId, &Tier::Id);
    if (found != tiers->end()) return std::make_shared<Tier>(*found);
  }
  return nullptr;
}

void ColyseusManager::OnJoinedRoom() {
  DebugLogger.Log("OnJoinedRoom:");
  AudioMobManager::StopAny();
  StartGhostSeatWatcher();
  // Whoever reconnected lifts the veil, and starts the resync that makes the missing seats.
  if (InMatchScene() || GameStatics::Reconnecting) return;
  GenericPopUp::HideLoading();
  // A new connection to the room that the player is already waiting in.
  if (_waitUntilGameStartsCoroutine || _goToMainSceneCoroutine || loadingMatchScene_) return;

  GameStatics::CurrentRoom = ColyseusWrapper::CurrentRoom()->id();
  GetAllPlayerMiniProfiles();
  GameStatics::SetSpectating(true);
  GameStatics::SetIsParticipant(false);
  GameStatics::WasParticipant = false;
  GameStatics::DisconnectedManually = false;
  GameStatics::Ready = true;
  GameStatics::ComplexMode = State()->isComplex;
  GameStatics::CurrentGameLoadingState = LoadingState::JoinedRoom;
  if (GameStatics::SelectedLobbyType == LobbyType::Friendly) EnterFriendlyRoom();
  if (IsPaid(GameStatics::SelectedLobbyType)) EnterPaidRoom();
}

void ColyseusManager::EnterFriendlyRoom() {
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InFriendlyRoom,
                                                 GameStatics::CurrentRoom);
  if (State()->isStarted) {
    GameStatics::Ready = false;
    GameStatics::InGame = true;
    return LoadMatchScene();
  }
  CreatePlayerObjects();
  // TODO(friendly): show the waiting room.
  if (const auto* user = CurrentUser(); user && user->isMaster) TakePart("Friendly");
}

void ColyseusManager::EnterPaidRoom() {
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InCompetitiveRoom, {});
  TakePart(GameStatics::SelectedLobbyType == LobbyType::QuickMode ? "QuickMode" : "Competitive");
  GameStatics::InGame = true;
  CreatePlayerObjects();

  const auto partner = GameStatics::CompetitivePartnerInfo;
  if (partner && !partner->UserId.isEmpty()) {
    DebugLogger.Log("(CompetitiveInvite)::OnJoinedRoom: Joining a random room");
    DebugLogger.Log("(CompetitiveInvite)::OnJoinedRoom: CompetitivePartnerInfo=" + partner->UserId);
    _waitUntilGameStartsCoroutine = Start(WaitUntilTeamGameStarts());
  } else {
    WaitingPanel()->Show(*GameStatics::SelectedTier);
    _waitUntilGameStartsCoroutine = Start(WaitUntilGameStarts());
  }
}

void ColyseusManager::GetAllPlayerMiniProfiles() {
  DebugLogger.Log("GetAllPlayerMiniProfiles");
  for (const auto& [sessionId, user] : State()->networkUsers) {
    if (sessionId != SessionId()) FetchMiniProfile(user);
  }
}

bool ColyseusManager::FetchMiniProfile(const PelmoraColyseus::NetworkUser& user) {
  if (user.userId.isEmpty() || user.name.isEmpty() || user.avatarUrl.isEmpty()) return false;
  PelmoraCloudMethods::GetPlayerMiniProfile(user.userId, {}, {});
  return true;
}

void ColyseusManager::OnJoinRoomFailed() {
  DebugLogger.Log("OnJoinRoomFailed");
  const bool friendly = MatchSetup::Current().InFriendlyLobby();
  if (InMatchScene()) {
    GenericPopUp::HideLoading();
    return (friendly ? RoomEvents::LeaveWanted : RoomEvents::RejoinFailed).Raise();
  }
  if (!friendly && !IsPaid(GameStatics::SelectedLobbyType)) return;
  StopWaiting();
  GenericPopUp::HideLoading();
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Room-Joining-Failed-Title"))
      .SetMessage(Translation::GetRaw("Room-Joining-Failed-Message"))
      .SetType(ButtonType::OneButton)
      .OnSubmit(Translation::Get("Close"))
      .Show();
}
