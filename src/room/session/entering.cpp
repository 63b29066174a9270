// From a mode button to a joined room.

#include "account/player/pelmora_player.h"
#include "account/presence_handler.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/events.h"
#include "base/catalogue/game_data.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "engine/json.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "game/seats/player_basic_info.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "room/room_events.h"
#include "social/game_invites/game_invitation.h"

namespace {

using LobbyType = MatchStatics::LobbyType;
using Way = RoomEntry::Way;
using Json = nlohmann::ordered_json;

// Join options carry these as plain integers: Everybody is 0, NewWithBots 1, NewWithPeople 2.
// Reordering the names changes what the server receives.
enum class Segment { Everybody, NewWithBots, NewWithPeople };

// A player's first matches are made among newcomers, with bots or without as the server's remote
// value says.
Segment MatchmakingSegment() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const int threshold = Catalogue::Current->ThresholdsData.FirstGuestGameCountThreshold;
  // Paid and friendly matches count together. With a threshold of 3, two games plus one friendly
  // game make 3, which is no longer below it, so the player goes to Everybody.
  if (stats.Games + stats.FriendlyGames >= threshold ||
      !stats.ShouldApplyFirstGameSegmentFeature()) {
    return Segment::Everybody;
  }
  return RemoteValues::NewUserFirstGameSegment != 0 ? Segment::NewWithBots : Segment::NewWithPeople;
}

// What a friendly room is opened with, and quick play looks for.
Json FriendlyOptions(const RoomEntry& entry) {
  return {{"logic", "pelmora"},
          {"IsPublic", entry.isPublic},
          {"IsVoiceActive", entry.voice},
          {"Password", ToJson(entry.pin)},
          {"ThemeId", ToJson(ItemSelection::Current().Battleground())},
          {"Creator", ToJson(PelmoraPlayer::MiniProfile().DisplayName)},
          {"IsComplexMode", entry.complex},
          {"LobbyType", LobbyType::Friendly},
          {"OnlineVersion", ToJson(VL_GameVersion::OnlineVersion)}};
}

// The entry must carry a tier, which is dereferenced unchecked. Enter calls this for Way::Tier and
// Way::PartnerRoom, so whoever builds such an entry has to fill it in.
Json JoinOptions(const RoomEntry& entry, Segment segment) {
  const Tier& tier = *entry.tier;
  Json options = {{"logic", "pelmora"},
                  {"LobbyType", entry.lobby},
                  {"IsComplexMode", entry.complex},
                  {"ThemeId", ToJson(tier.ThemeId)},
                  {"TierId", ToJson(tier.Id)}};
  if (entry.WithPartner()) options["PartnerId"] = ToJson(entry.partner->UserId);
  options["Segment"] = segment;
  // The player's own id goes along with the bots segment alone; a newcomer meant to meet people is
  // sent without it.
  if (segment == Segment::NewWithBots) {
    options["SegmentUniqueId"] = ToJson(PelmoraPlayer::MiniProfile().PlayerId);
  }
  options["OnlineVersion"] = ToJson(VL_GameVersion::OnlineVersion);
  // An event's table seats only the app versions that the event is for.
  options["gameVersion"] = ToJson(VL_GameVersion::Version().appVersion);
  return options;
}

}  // namespace

// Starts one of three kinds of entry: a matched table, a room with a known name, or the lobby
// path. The calls return before any room is joined; the outcome arrives later in OnJoinedRoom or
// OnJoinRoomFailed.
void ColyseusManager::Enter(const RoomEntry& entry) {
  // Must come first: OnJoinedLobby, OnJoinedRoom and OnJoinRoomFailed all read the entry back from
  // the session to decide what to do.
  session_.Enter(entry);
  ColyseusWrapper& wrapper = *ColyseusWrapper::Instance();
  wrapper.Initialize("PelmoraRoom");
  switch (entry.way) {
    case Way::Tier:
      GenericPopUp::ShowLoading();
      return wrapper.JoinOrCreateRoom(JoinOptions(entry, MatchmakingSegment()));
    case Way::PartnerRoom:
      GenericPopUp::HideLoading();
      // A pair goes in as Everybody even if the player would count as a newcomer by
      // MatchmakingSegment.
      return wrapper.CreateNewRoom(entry.room, JoinOptions(entry, Segment::Everybody));
    case Way::NewFriendlyRoom:
      return wrapper.CreateNewRoom(entry.room, FriendlyOptions(entry));
    case Way::AnyFriendlyRoom: {
      Json options = FriendlyOptions(entry);
      options["roomId"] = ToJson(entry.room);
      // The list names four keys that FriendlyOptions fills in. The theme, creator, password,
      // voice and public flags travel in the options but are not in the list, so keep its spelling
      // in step with the keys there.
      return wrapper.JoinRandomRoom(options,
                                    {"logic", "LobbyType", "IsComplexMode", "OnlineVersion"});
    }
    // Neither way asks for a room here. Both fall through to OnJoinedLobby, which joins the
    // friend's room by name or opens a screen.
    case Way::Lobby:
    case Way::FriendsRoom:
      return OnConnected();
  }
}

void ColyseusManager::OnConnected() {
  DebugLogger.Log("OnConnected");
  OnJoinedLobby();
}

// Checks the cases in order of precedence: a running match scene, a friend's room, an accepted
// invitation, and last the ordinary lobby screen. Each of the first three returns, so no lobby
// opens on top of them.
void ColyseusManager::OnJoinedLobby() {
  DebugLogger.Log("OnJoinedLobby");
  // Set from None alone, so that coming through here again during a later step does not put the
  // session back to InLobby.
  if (session_.startStep() == LoadingState::None) session_.StartStepped(LoadingState::InLobby);
  ColyseusWrapper& wrapper = *ColyseusWrapper::Instance();
  // In the match scene this is a way back to the remembered room. With no room remembered nothing
  // happens, and no lobby panel may open over the table.
  if (InMatchScene()) {
    if (!session_.room().isEmpty()) wrapper.JoinExistingRoom(session_.room());
    return;
  }
  GenericPopUp::HideLoading();
  if (session_.entry().way == Way::FriendsRoom) {
    GenericPopUp::ShowLoading();
    Json options = Json::object();
    // The key is left out altogether when there is no pin, rather than sent as an empty password.
    if (!session_.entry().pin.isEmpty()) options["Password"] = ToJson(session_.entry().pin);
    return wrapper.JoinExistingRoom(session_.entry().room, options);
  }
  // An accepted partner invitation waits here for the inviter to name the pair's room.
  if (const GameInvitation* invite = session_.FollowedInvitation()) {
    DebugLogger.Log("(ColyseusManager::OnJoinedLobby: AcceptedInvite is not null & Sender = " +
                    invite->SenderId);
    if (const auto& tier = session_.entry().tier) {
      WaitingPanel()->Show(*tier, invite->SenderId, invite->AvatarUrl);
    } else {
      // Nothing to wait at: the handler's watchdog answers no and ends the wait.
      DebugLogger.LogError("OnJoinedLobby: no tier for the accepted invitation " + invite->TierId);
      session_.LeftByPlayer();
    }
    return;
  }
  OpenLobbyScreen();
}

void ColyseusManager::OpenLobbyScreen() {
  const LobbyType type = session_.entry().lobby;
  // One who has closed the lobby need not hear of a connection that ends afterwards.
  const CallBack closed = Bind([this] { session_.LeftByPlayer(); });
  if (type == LobbyType::Competitive) LevelTwoParent::Get<CompetitiveLobby>()->Show(closed);
  if (type == LobbyType::QuickMode) LevelTwoParent::Get<QuickModeLobby>()->Show(closed);
  if (type == LobbyType::Friendly) OpenFriendlyLobby(closed);
}

// Looks the id up in the catalogue, then in the active events, then in the battle pass, and keeps
// at most one match from each list. The order matters, as FindInvitedTier takes the first that
// fits. The matches point into those lists and own nothing, so use them before the lists can
// change.
std::vector<ColyseusManager::InvitedTierMatch> ColyseusManager::InvitedTierMatches(
    const QString& tierId) {
  const auto catalogue = Catalogue::Current;
  std::vector<InvitedTierMatch> matches;
  if (tierId.isEmpty() || !catalogue) return matches;
  const auto look = [&](const std::vector<Tier>& tiers, const Events* event, bool pass) {
    const auto found = std::ranges::find(tiers, tierId, &Tier::Id);
    if (found != tiers.end()) matches.push_back({&*found, event, pass});
  };
  look(catalogue->Tiers, nullptr, false);
  for (const auto& event : GameStatics::ActiveEvents) {
    if (event && event->IsActive()) look(event->Tiers, event.get(), false);
  }
  if (const BattlePassData* pass = catalogue->ActiveBattlePass()) look(pass->Tiers, nullptr, true);
  return matches;
}

// A match without an event is accepted at once; an event's tier needs the player to be registered
// for it. If an id is found in an unregistered event and in the battle pass, the event is passed
// over and the pass tier returned. Without a profile no event tier qualifies. Null means that
// nothing fits.
std::shared_ptr<const Tier> ColyseusManager::FindInvitedTier(const QString& tierId) {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  for (const InvitedTierMatch& match : InvitedTierMatches(tierId)) {
    if (!match.event ||
        (profile && profile->ProfileStats.IsEventRegistered(match.event->EventId))) {
      // A copy, so that the caller's tier outlives the list that the match points into.
      return std::make_shared<Tier>(*match.tier);
    }
  }
  return nullptr;
}

// Handles first joins and repeated ones alike. The early returns filter out reconnections and
// joins that nobody waits for; what is left enters a friendly or a paid room, as the session's
// entry says.
void ColyseusManager::OnJoinedRoom() {
  DebugLogger.Log("OnJoinedRoom:");
  AudioMobManager::StopAny();
  // Started ahead of the early returns, so that a player who comes back into a running match is
  // watched over too.
  StartGhostSeatWatcher();
  // Whoever reconnected lifts the veil, and starts the resync that makes the missing seats.
  if (InMatchScene() || MatchStatics::Reconnecting()) return;
  GenericPopUp::HideLoading();
  // A new connection to the room that the player is already waiting in.
  if (_waitUntilGameStartsCoroutine || _goToMainSceneCoroutine || loadingMatchScene_) return;
  // The session compares the joined room with what it was waiting for. Again needs no further
  // setup, and Discarded has to undo the watcher started above.
  const RoomSession::Join join =
      session_.Joined(ColyseusWrapper::CurrentRoom()->id(), State()->isComplex);
  if (join == RoomSession::Join::Again) return;
  if (join == RoomSession::Join::Discarded) {
    // The answer to a join that was given up, or superseded by another way in, whose own
    // answer is still to come: it must not open a waiting panel or a table.
    DebugLogger.Log("OnJoinedRoom: nobody waits for this room any more");
    StopGhostSeatWatcher();
    return ColyseusWrapper::Instance()->AbandonRoom();
  }

  GetAllPlayerMiniProfiles();
  const LobbyType lobby = session_.entry().lobby;
  if (lobby == LobbyType::Friendly) EnterFriendlyRoom();
  if (session_.entry().Paid()) EnterPaidRoom();
}

void ColyseusManager::TakeSeat() { session_.TookSeat(); }

// The seat is recorded on each call, but Game_Started is logged just when FirstStart allows it, so
// a second call for the same start does not count the match twice.
void ColyseusManager::TakePart(const QString& type) {
  TakeSeat();
  if (!session_.FirstStart()) return;
  OnlineManager::LogEvent("Game_Started", {{"Type", type}, {"RoomID", session_.room()}});
}

void ColyseusManager::EnterFriendlyRoom() {
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InFriendlyRoom,
                                                 session_.room());
  // A match already under way has no waiting room to show. The table is marked not ready before
  // the scene loads, since it has yet to be brought up to date.
  if (State()->isStarted) {
    session_.TableReady(false);
    return LoadMatchScene();
  }
  CreatePlayerObjects();
  ShowWaitingRoom();
  // The master takes part on entering. Others are recorded when the notice of their own seat
  // reaches _onPlayerSeated.
  if (const auto* user = CurrentUser(); user && user->isMaster) TakePart("Friendly");
  // The room seats whoever comes in while a seat is free; one who finds none only watches.
  if (!SeatOwnedByMe()) {
    if (auto* room = LevelThreeParent::Get<FriendlyRoomOptionsPanel>()) room->OfferToWatch();
  }
}

void ColyseusManager::EnterPaidRoom() {
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::InCompetitiveRoom, {});
  const RoomEntry& entry = session_.entry();
  TakePart(entry.lobby == LobbyType::QuickMode ? "QuickMode" : "Competitive");
  CreatePlayerObjects();

  if (entry.WithPartner()) {
    DebugLogger.Log("(CompetitiveInvite)::OnJoinedRoom: Joining a random room");
    DebugLogger.Log("(CompetitiveInvite)::OnJoinedRoom: CompetitivePartnerInfo=" +
                    entry.partner->UserId);
    // Keep the handle: OnJoinedRoom reads it to recognise a player who is already waiting, and
    // StopWaiting and ForgetRoom use it to end the wait.
    _waitUntilGameStartsCoroutine = Start(WaitUntilTeamGameStarts());
  } else {
    WaitingPanel()->Show(*entry.tier);
    _waitUntilGameStartsCoroutine = Start(WaitUntilGameStarts());
  }
}

void ColyseusManager::GetAllPlayerMiniProfiles() {
  DebugLogger.Log("GetAllPlayerMiniProfiles");
  for (const auto& [sessionId, user] : State()->networkUsers) {
    if (sessionId != SessionId()) FetchMiniProfile(user);
  }
}

// Asks for the profile with empty callbacks, so nothing here waits for the answer. False means
// that the id, name or avatar is still blank; OnUserChanged then leaves the user alone until a
// later change.
bool ColyseusManager::FetchMiniProfile(const PelmoraColyseus::NetworkUser& user) {
  if (user.userId.isEmpty() || user.name.isEmpty() || user.avatarUrl.isEmpty()) return false;
  PelmoraCloudMethods::GetPlayerMiniProfile(user.userId, {}, {});
  return true;
}

void ColyseusManager::OnJoinRoomFailed() {
  DebugLogger.Log("OnJoinRoomFailed");
  // The room's own way in, whatever setup a match before it left behind.
  const bool friendly = session_.entry().Friendly();
  if (InMatchScene()) {
    GenericPopUp::HideLoading();
    return (friendly ? RoomEvents::LeaveWanted : RoomEvents::RejoinFailed).Raise();
  }
  // Read, like friendly above, before the session hears of the refusal, so the choice below does
  // not depend on what Refused does to the entry.
  const bool paid = session_.entry().Paid();
  session_.Refused(RoomSession::Why::Refused);
  if (!friendly && !paid) return;
  // Ends the polling before the notice shows, or a wait left running could still lead on to the
  // match scene.
  StopWaiting();
  GenericPopUp::HideLoading();
  GenericPopUp::KeyedNotice("Room-Joining-Failed").Show();
}
