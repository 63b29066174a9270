/*
 * Keeps the local player in the voice channel named after the room, and keeps the microphone
 * button and seat panels in step with it. Match events, the mute button and Vivox callbacks lead
 * to JoinRoom and LeaveRoom, whose work runs in routines that suspend at network calls. A
 * non-empty activeChannel marks a channel as claimed, from before the join until it is left or
 * lost, and _joinGeneration lets a suspended join find out that it was overtaken. Failures clear
 * the claim and schedule another join, within limits. RefreshParticipants then matches the people
 * in the channel to seats.
 */
#include "match_ui/voice/in_game_voice_manager.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "app/game_statics.h"
#include "engine/clock.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/seats/player_utilities.h"
#include "kits/permissions.h"
#include "kits/rooms/room.h"
#include "match_ui/hud/player_info_ui.h"
#include "match_ui/match_links.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "social/friends/friend_list_manager.h"
#include "social/voice/vivox_manager.h"

namespace Pelmora::Voice {
namespace {

const VlDebugLogger& GeneralDebugLogger() {
  static const VlDebugLogger logger("[InGameVoiceManager]");
  return logger;
}

bool InRoom() { return ColyseusWrapper::IsInRoom(); }

PlayerInfoUI* PanelOfSeat(int seat) { return MatchLinks::PanelOf(seat); }

}  // namespace

InGameVoiceManager::InGameVoiceManager() {
  set_buttonColor(VoiceDisabledColor);
  set_micIcon(VoiceDisabledSprite);
}

void InGameVoiceManager::OnCreate() {
  set_buttonShown(false);
  // Voice chat is only for a friendly room that has it on: elsewhere this stays idle and hidden.
  if (MatchStatics::RoomVoiceChatEnabled()) Init();
}

void InGameVoiceManager::OnEnable() {
  FriendListManager::BlockListChanged.Subscribe(this, [this] {
    // The block list goes to Vivox first; the refresh then applies or lifts the mutes of those
    // already in the channel.
    VivoxManager::RefreshBlockedUsers();
    RefreshParticipants();
  });
}

void InGameVoiceManager::OnDisable() { FriendListManager::BlockListChanged.Unsubscribe(this); }

void InGameVoiceManager::OnDestroy() {
  VivoxManager::OnConnectionFailedToRecover.Unsubscribe(this);
  VivoxManager::OnLoginStateChanged.Unsubscribe(this);
  // These handlers belong to channel_handlers_, so unsubscribing `this` would not remove them.
  UnsubscribeChannelHandlers();
}

void InGameVoiceManager::Init() {
  // A second run would subscribe the handlers below again.
  if (_intialized) return;
  set_buttonShown(false);
  VivoxManager::OnConnectionFailedToRecover.Subscribe(
      this, [this] { HandleConnectionFailedToRecover(); });
  VivoxManager::OnLoginStateChanged.Subscribe(this,
                                              [this](bool in) { HandleLoginStateChanged(in); });
  MatchEvents::VoiceWanted.Subscribe(this, [this] { JoinRoom(); });
  MatchEvents::VoiceUnwanted.Subscribe(this, [this] { LeaveRoom(); });
  MatchEvents::VoiceSeatsChanged.Subscribe(this, [this] { RefreshParticipants(); });
  MatchEvents::VoiceToBackground.Subscribe(this, [this] { GoToBackground(); });
  MatchEvents::VoiceToForeground.Subscribe(this, [this](bool rejoin) { ComeToForeground(rejoin); });
  // This must be set before the join below, because JoinRoom does nothing while it is false.
  _intialized = true;
  if (!IsSpectating()) JoinRoom();
}

bool InGameVoiceManager::IsSpectating() const { return MatchStatics::Spectating(); }

bool InGameVoiceManager::IsLocalMuted() const { return VivoxManager::IsLocalMuted(); }

// Changes of the microphone go through here, so that Vivox, the button, the game's volume and the
// panel of the local seat agree.
void InGameVoiceManager::SetIsLocalMuted(bool muted) {
  VivoxManager::ToggleLocalMute(muted);
  set_buttonColor(muted ? VoiceDisabledColor : VoiceEnabledColor);
  set_micIcon(muted ? VoiceDisabledSprite : VoiceEnabledSprite);
  // Game sound goes down while the microphone is on.
  AudioManager::SetVoiceChatEnabled(!muted);
  set_localAudioEnergy(!muted);
  // ShowSpeaking runs only on participant updates, so a light that was on at the moment of muting
  // is put out here instead of waiting for one.
  if (muted) set_localSpeaking(false);
  for (Player* seat : Player::All()) {
    if (!seat->mine()) continue;
    if (PlayerInfoUI* panel = PanelOfSeat(seat->playerIndex)) panel->SetMutedIndicator(muted);
  }
}

bool InGameVoiceManager::IsVoicePermissionGranted() {
  return Permissions::IsGranted(Permissions::kMicrophone);
}

// Without the permission the microphone always counts as muted. With it, the current state is
// applied again, which brings the button and the panel up to date.
void InGameVoiceManager::RefreshMuteStateFromPermission() {
  SetIsLocalMuted(IsVoicePermissionGranted() ? IsLocalMuted() : true);
}

void InGameVoiceManager::JoinRoom() {
  if (!_intialized || !activeInHierarchy()) return;
  Start(JoinRoomSteps());
}

Routine InGameVoiceManager::JoinRoomSteps() {
  // A claimed channel or a running cooldown ends the join here, so repeated requests do not join
  // twice.
  if (!activeChannel.isEmpty() || _inStaleSessionCooldown) co_return;
  if (_needsFullRelogin) {
    // Logging in again may itself report a logout. This flag makes HandleLoginStateChanged ignore
    // it instead of starting a second recovery.
    _loginRecoveryInFlight = true;
    const KitResult<> relogin = co_await VivoxManager::Relogin();
    _loginRecoveryInFlight = false;
    if (!relogin.Completed()) {
      GeneralDebugLogger().LogException(std::runtime_error(relogin.error.toStdString()));
      ScheduleJoinRetryIfAllowed();
      co_return;
    }
    _needsFullRelogin = false;
  }
  // The login may have taken a while, during which another join may have claimed a channel or the
  // player may have left the room. Both are checked again before this join makes its own claim.
  if (!activeChannel.isEmpty() || !InRoom()) co_return;
  const QString channel = ColyseusWrapper::CurrentRoom()->id();
  // The claim is made before the next suspension, so that a later JoinRoom stops at its first
  // check. A leave or a dropped login raises _joinGeneration, and this copy then no longer
  // matches.
  const int generation = ++_joinGeneration;
  activeChannel = channel;
  _isJoiningChannel = true;

  if (!VivoxManager::IsLoggedIn()) {
    _loginRecoveryInFlight = true;
    const bool ok = (co_await VivoxManager::EnsureLoggedIn()).value;
    _loginRecoveryInFlight = false;
    // Overtaken during the login: activeChannel may belong to a newer join by now, so it is not
    // touched.
    if (_joinGeneration != generation) co_return;
    if (!ok || !InRoom()) {
      _isJoiningChannel = false;
      activeChannel.clear();
      if (!ok) ScheduleJoinRetryIfAllowed();
      co_return;
    }
  }

  // Subscribed before the join, since the channel may be confirmed while JoinChannel is still
  // running, and that confirmation is what shows the button.
  SubscribeChannelHandlers();
  const KitResult<VoiceMessages> joined =
      co_await VivoxManager::JoinChannel(channel, VivoxManager::ChannelType::Voice, 0, false);
  if (!joined.Completed()) {
    GeneralDebugLogger().LogException(std::runtime_error(joined.error.toStdString()));
    _isJoiningChannel = false;
    UnsubscribeChannelHandlers();
    // The claim has to be dropped before the retry, or the retry would end at the first check of
    // this routine.
    activeChannel.clear();
    ScheduleJoinRetryIfAllowed();
    co_return;
  }
  _isJoiningChannel = false;
  if (_joinGeneration == generation) {
    _joinRetryCount = 0;
    SetIsLocalMuted(IsVoicePermissionGranted() ? IsLocalMuted() : true);
    RefreshParticipants();
    StartVoiceParticipantCheck();
    co_return;
  }
  // Superseded: a leave, or a join of another room, came meanwhile.
  if (activeChannel != channel) {
    const KitResult<> left = co_await VivoxManager::LeaveChannel(channel);
    if (!left.Completed())
      GeneralDebugLogger().LogException(std::runtime_error(left.error.toStdString()));
  }
}

void InGameVoiceManager::SubscribeChannelHandlers() {
  UnsubscribeChannelHandlers();
  // A separate owner lets the channel handlers go as a group, while the login and connection
  // handlers, which belong to `this`, stay.
  QObject* owner = &channel_handlers_;
  VivoxManager::OnChannelJoined.Subscribe(owner,
                                          [this](const QString& name, const VoiceParticipants&) {
                                            VivoxManager_OnChannelJoined(name);
                                          });
  // A channel that was left changes nothing here.
  VivoxManager::OnChannelLeft.Subscribe(owner, [](const QString&, const VoiceParticipants&) {});
  const auto changed = [this](const QString& name, const VoiceParticipantPtr&) {
    if (name == activeChannel) RefreshParticipants();
  };
  VivoxManager::OnParticipantAdded.Subscribe(owner, changed);
  VivoxManager::OnParticipantRemoved.Subscribe(owner, changed);
  VivoxManager::OnParticipantUpdated.Subscribe(
      owner, [this](const QString& name, const VoiceParticipantPtr& participant) {
        if (name == activeChannel) ShowSpeaking(participant);
      });
}

void InGameVoiceManager::UnsubscribeChannelHandlers() {
  const QObject* owner = &channel_handlers_;
  VivoxManager::OnChannelJoined.Unsubscribe(owner);
  VivoxManager::OnChannelLeft.Unsubscribe(owner);
  VivoxManager::OnParticipantAdded.Unsubscribe(owner);
  VivoxManager::OnParticipantRemoved.Unsubscribe(owner);
  VivoxManager::OnParticipantUpdated.Unsubscribe(owner);
}

void InGameVoiceManager::VivoxManager_OnChannelJoined(const QString& name) {
  if (activeChannel != name) return;
  Start([this, name]() -> Routine {
    co_await Start(TrySetActiveVoiceChannel(name, 0));
    set_buttonShown(true);
    RefreshParticipants();
  });
}

// Tries once and then up to MaxSetActiveChannelRetries times more: attempts 0 to 3 make four calls
// with three pauses of 2 seconds, about 6 seconds of waiting. It stops early once activeChannel is
// no longer `name`.
Routine InGameVoiceManager::TrySetActiveVoiceChannel(QString name, int attempt) {
  const KitResult<> set = co_await VivoxManager::SetActiveVoiceChannel(name);
  if (set.Completed()) co_return;
  GeneralDebugLogger().LogException(std::runtime_error(set.error.toStdString()));
  if (activeChannel != name || attempt >= MaxSetActiveChannelRetries) co_return;
  co_await RealSeconds(SetActiveChannelRetryDelay);
  if (activeChannel != name) co_return;
  co_await Start(TrySetActiveVoiceChannel(name, attempt + 1));
}

RoutineHandle InGameVoiceManager::LeaveRoom() { return Start(LeaveRoomSteps()); }

Routine InGameVoiceManager::LeaveRoomSteps() {
  // Pending retries and the cooldown end even when no channel is held; otherwise one of them could
  // bring the player back in after a deliberate leave.
  _joinRetryCount = 0;
  _joinRetryRoutine.Stop();
  _voiceParticipantCheckRoutine.Stop();
  _staleSessionCooldownRoutine.Stop();
  _inStaleSessionCooldown = false;
  if (activeChannel.isEmpty()) co_return;
  ++_joinGeneration;
  UnsubscribeChannelHandlers();
  // The name is taken out before the wait below, so that late events of this channel no longer
  // match and a new join can make its claim.
  const QString name = std::exchange(activeChannel, {});
  set_buttonShown(false);
  // The join is still running and cannot be left yet. It will see the raised _joinGeneration and
  // leave the channel itself.
  if (_isJoiningChannel) co_return;
  const KitResult<> left = co_await VivoxManager::LeaveChannel(name);
  // After a failed leave the session's state is in doubt, so the next join logs in afresh first.
  if (!left.Completed()) _needsFullRelogin = true;
}

// Allows two retries after the first failure, three joins in all, each 3 seconds after the last
// failed. A successful join or a leave sets the count back to 0.
void InGameVoiceManager::ScheduleJoinRetryIfAllowed() {
  if (_joinRetryCount >= MaxJoinAutoRetries) return;
  ++_joinRetryCount;
  _joinRetryRoutine.Stop();
  _joinRetryRoutine = Start([this]() -> Routine {
    co_await Seconds(JoinAutoRetryDelay);
    if (InRoom()) JoinRoom();
  });
}

void InGameVoiceManager::HandleLoginStateChanged(bool loggedIn) {
  // A logout matters here only if it was not caused by a login in progress and there is a channel
  // to get back to.
  if (loggedIn || _loginRecoveryInFlight || activeChannel.isEmpty() || !InRoom()) return;
  const double now = Clock::RealTime();
  // The window runs from the last recovery, not the first. Drops at 0, 60 and 120 seconds are
  // recovered as 1/3, 2/3 and 3/3, and one at 180 is given up; one at 250 comes 130 seconds after
  // the last recovery and starts again at 1/3. The initial minus infinity makes the first drop
  // start from 0.
  if (now - _lastLoginDropRecoveryAt > LoginDropCountResetSeconds) {
    _loginDropRecoveries = 0;
  } else if (_loginDropRecoveries > MaxLoginDropRecoveries - 1) {
    GeneralDebugLogger().LogError(
        QString("Vivox login dropped again, giving up after %1 recoveries")
            .arg(_loginDropRecoveries));
    return;
  }
  ++_loginDropRecoveries;
  _lastLoginDropRecoveryAt = now;
  GeneralDebugLogger().Log(QString("Vivox login dropped mid-session, recovering (%1/%2)")
                               .arg(_loginDropRecoveries)
                               .arg(MaxLoginDropRecoveries));
  // A join that is still suspended must find itself overtaken, and the claim must be free for the
  // join that follows the delay.
  ++_joinGeneration;
  UnsubscribeChannelHandlers();
  activeChannel.clear();
  _isJoiningChannel = false;
  set_buttonShown(false);
  Start([this]() -> Routine {
    co_await Seconds(LoginDropRecoveryDelay);
    if (InRoom()) JoinRoom();
  });
}

void InGameVoiceManager::HandleConnectionFailedToRecover() {
  _needsFullRelogin = true;
  UnsubscribeChannelHandlers();
  activeChannel.clear();
  set_buttonShown(false);
  // Joins are refused for 60 seconds, and the next one logs in afresh. A second failure restarts
  // the wait: failures at 0 and 40 seconds lead to a join at 100. LeaveRoom ends the cooldown
  // early, but the need for a new login remains.
  _inStaleSessionCooldown = true;
  _staleSessionCooldownRoutine.Stop();
  _staleSessionCooldownRoutine = Start([this]() -> Routine {
    co_await Seconds(VivoxStaleSessionCooldown);
    _inStaleSessionCooldown = false;
    if (InRoom()) JoinRoom();
  });
}

void InGameVoiceManager::RefreshParticipants() {
  VoiceParticipants participants;
  if (activeChannel.isEmpty() || !VivoxManager::TryGetParticipants(activeChannel, participants)) {
    return;
  }
  QSet<int> resolved;
  for (const VoiceParticipantPtr& participant : participants) {
    const QString id =
        VivoxManager::ExtractFirebaseIdFromVoiceDisplayName(participant->DisplayName());
    ApplyBlockMute(participant, id);
    const int seat = PlayerUtilities::GetPlayerIndexForNetworkUserWithFirebaseID(id);
    if (seat >= 0 && InRoom()) {
      resolved.insert(seat);
      if (PlayerInfoUI* panel = PanelOfSeat(seat)) panel->SetupRemoteVoice(participant);
      // Undoes the -50 below for someone who was heard of before being given a seat.
      participant->SetLocalVolume(0);
    } else if (!participant->IsSelf()) {
      // Spectators, and anyone who holds no seat, are silent here.
      participant->SetLocalVolume(-50);
    }
  }
  if (InRoom()) ResetStaleParticipantIcons(resolved);
}

// _mutedForBlock remembers whose mute came with a block, so that unblocking lifts it. Someone who
// is neither blocked nor in the set is left alone, and a mute set elsewhere stays.
void InGameVoiceManager::ApplyBlockMute(const VoiceParticipantPtr& participant, const QString& id) {
  if (participant->IsSelf() || id.isEmpty()) return;
  if (PelmoraPlayer::HasProfile() && PelmoraPlayer::LocalPlayer().IsBlocked(id)) {
    _mutedForBlock.insert(id);
    if (!participant->LocalMute()) participant->SetLocalMute(true);
  } else if (_mutedForBlock.remove(id)) {
    participant->SetLocalMute(false);
  }
}

// Takes the voice mark off seats whose networked player was not found in the channel. Empty seats,
// computer players and those without a network user are passed over.
void InGameVoiceManager::ResetStaleParticipantIcons(const QSet<int>& resolved) {
  for (int seat = 0; seat < MatchStatics::kSeatCount; ++seat) {
    if (resolved.contains(seat)) continue;
    Player* player = Player::At(seat);
    if (!player || player->controlledByAI() || !PlayerUtilities::GetNetworkUser(player)) continue;
    PlayerInfoUI* panel = PanelOfSeat(seat);
    if (panel && panel->voiceParticipant()) panel->SetupRemoteVoice(nullptr);
  }
}

// Participants and panels may turn up after the join, so this looks again every 2 seconds, at most
// five times, or about 10 seconds. It ends early once each networked player's panel has a
// participant; a seat without a panel does not hold it up.
void InGameVoiceManager::StartVoiceParticipantCheck() {
  _voiceParticipantCheckRoutine.Stop();
  _voiceParticipantCheckRoutine = Start([this]() -> Routine {
    for (int check = 0; check < MaxVoiceParticipantChecks; ++check) {
      co_await Seconds(VoiceParticipantCheckInterval);
      if (activeChannel.isEmpty()) co_return;
      bool satisfied = true;
      for (int seat = 0; seat < MatchStatics::kSeatCount; ++seat) {
        Player* player = Player::At(seat);
        if (!player || player->controlledByAI() || !PlayerUtilities::GetNetworkUser(player))
          continue;
        const PlayerInfoUI* panel = PanelOfSeat(seat);
        if (panel && !panel->voiceParticipant()) satisfied = false;
      }
      if (satisfied) co_return;
      RefreshParticipants();
    }
  });
}

void InGameVoiceManager::ShowSpeaking(const VoiceParticipantPtr& participant) {
  if (participant->IsSelf()) {
    set_localSpeaking(localAudioEnergy() && participant->SpeechDetected());
  }
  const QString id =
      VivoxManager::ExtractFirebaseIdFromVoiceDisplayName(participant->DisplayName());
  const int seat = PlayerUtilities::GetPlayerIndexForNetworkUserWithFirebaseID(id);
  // A panel that holds another participant, or none yet, is left to RefreshParticipants, which
  // does the pairing.
  if (PlayerInfoUI* panel = PanelOfSeat(seat); panel && panel->voiceParticipant() == participant) {
    panel->RefreshVoice();
  }
}

void InGameVoiceManager::ToggleMute() {
  if (IsSpectating()) {
    GenericPopUp::SimpleMessagePopUp()
        .SetMessage(Translation::Get("Spectators-Cant-Voice"))
        .OnSubmit(Translation::Get("Close"), {})
        .Show();
    return;
  }
  if (IsVoicePermissionGranted()) {
    SetIsLocalMuted(!IsLocalMuted());
    return;
  }
  // The microphone shows as on while the question is open. Cancel mutes it again, and an answer to
  // the request sets it in PermissionGranted.
  SetIsLocalMuted(false);
  AskForMicrophone();
}

void InGameVoiceManager::AskForMicrophone() {
  // This desktop asks for the permission itself; a phone's own settings have no counterpart here.
  // Only its two buttons close it: one asks, the other turns the microphone off again.
  GenericPopUp::IconTextMessagePopUp()
      .SetTitle(Translation::Get("Request-Mic-Permission-Title"))
      .SetMessage(Translation::GetRaw("Request-Mic-Permission-Message"))
      .SetIcon(VoiceEnabledSprite)
      .SetType(ButtonType::TwoButtons)
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Request-Button"), Bind([this] { RequestPermission(); }))
      .OnCancel(Translation::Get("Cancel"), Bind([this] { SetIsLocalMuted(true); }))
      .Show();
}

void InGameVoiceManager::RequestPermission() {
  ColyseusManager* rooms = ColyseusManager::Instance();
  if (rooms) {
    // Set before asking, as the system's prompt may send the app to the background. The voice
    // rejoin on return is held back because PermissionGranted does its own.
    rooms->shouldDropConnectionIfBackground = false;
    rooms->suppressVoiceRejoinOnForeground = true;
  }
  Start(GameStatics::AskForPermissions([this](bool granted) { Start(PermissionGranted(granted)); },
                                       {Permissions::kMicrophone}));
}

Routine InGameVoiceManager::PermissionGranted(bool granted) {
  SetIsLocalMuted(!granted);
  ColyseusManager* rooms = ColyseusManager::Instance();
  if (granted) {
    co_await VivoxManager::RefreshInputDevice();
    // The leave must finish first: while activeChannel is set, JoinRoom would end at its first
    // check. The join then comes 1 second later, with the refreshed input device.
    co_await LeaveRoom();
    co_await RealSeconds(RejoinAfterLeaveDelayMs / 1000.0);
    if (InRoom()) JoinRoom();
  }
  // The manager is fetched again because it may have changed during the waits. This runs after a
  // refusal too, since RequestPermission set the flag before the answer was known.
  if ((rooms = ColyseusManager::Instance())) rooms->suppressVoiceRejoinOnForeground = false;
}

void InGameVoiceManager::GoToBackground() {
  // Remembered before muting, which would change the answer. A player who was already muted gives
  // false, and so comes back muted.
  _mutedForBackground = !IsLocalMuted();
  // No sound leaves the device while the game is not in front.
  if (_mutedForBackground) SetIsLocalMuted(true);
  LeaveRoom();
}

void InGameVoiceManager::ComeToForeground(bool rejoin) {
  // The permission may have been withdrawn meanwhile, in which case the microphone stays off. This
  // comes before the join, which carries on with the mute state it finds.
  if (std::exchange(_mutedForBackground, false)) SetIsLocalMuted(!IsVoicePermissionGranted());
  if (rejoin && InRoom() && !IsSpectating()) JoinRoom();
}

}  // namespace Pelmora::Voice
