/*
 * Runs one seat's panel. Init binds it to a seat and dresses it as a bot, the local player or a
 * room user; until then owner() is null. StartTurn and EndTurn enclose the countdown, which Update
 * runs down inside a room. An emote is played at once outside a room; inside one SendExpression
 * only sends it, and SendEmojy plays one on the sender's panel. The voice participant arrives
 * through SetupRemoteVoice, apart from the binding, and a local mute outlasts both.
 */
#include "match_ui/hud/player_info_ui.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "base/profile/local_player.h"
#include "base/social/avatar_string.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/random.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/seats/player_basic_info.h"
#include "game/seats/player_utilities.h"
#include "match_ui/match_links.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "social/mini_profile/mini_profile.h"

namespace {

constexpr double kPortraitFade = 0.5;
constexpr double kFlipSeconds = 4;
constexpr double kEmoteGrowSeconds = 0.5;
// In the order of SendHappy, SendSad and SendAngry, 0 to 2. PlayEmote also casts the same number
// to AudioManager::Expression, so the orders must agree.
const QStringList kExpressions = {"Happy", "Sad", "Angry"};

bool InFriendlyLobby() { return MatchSetup::Current().InFriendlyLobby(); }

// Seeded from the name's length and the seat alone, so each device works out the same id: a name
// of 5 letters in seat 2 gives the seed 10.
QString MadeUpId(const QString& name, int seat) {
  Random random(name.size() * seat);
  QStringList groups;
  while (groups.size() < 3) groups << QString::number(random.Range(0, 999));
  return groups.join('-');
}

// Where the seat's card back stands in the catalogue; one that it lacks counts as the last.
int CardBackIndex(const QString& cardback) {
  constexpr int kUnknownCardBack = 25;
  const auto& backs = Unlockables::Shipped().Cardbacks;
  const auto found = std::ranges::find(backs, cardback, &CardbackStats::Id);
  return found == backs.end() ? kUnknownCardBack : int(found - backs.begin());
}

// Needs an id that the unlockables hold, as a reference cannot stand for none.
const CharacterStats& CharacterOf(const QString& id) {
  return *Unlockables::Shipped().Find<CharacterStats>(id);
}

}  // namespace

PlayerInfoUI::PlayerInfoUI(int screenSeat) {
  screenSeat_ = screenSeat;
  emoteMenu_ = AddInactive<MessagePanel>();
  emote_ = emote_player_ = Add<SpineAnimationHandler>();
  playerIcon_ = Add<CharacterAnimationHelper>();
}

void PlayerInfoUI::OnCreate() {
  // The event tells only of changes, so the present volume is set by hand first.
  source_.SetVolume(AudioManager::SoundEffectsSwitch());
  AudioManager::SoundEffectsVolumeSwitched.Subscribe(
      this, [this](float volume) { source_.SetVolume(volume); });
}

Player* PlayerInfoUI::owner() const { return infoIndex() < 0 ? nullptr : Player::At(infoIndex()); }

void PlayerInfoUI::Init(int index) {
  // Outside friendly rooms a player who has left is not seen to have left.
  const bool keepsLooks = alreadyInit_ && !InFriendlyLobby() && index == infoIndex();
  // keepsLooks has to be worked out before this, as it compares the old index; owner() needs the
  // new one.
  set_infoIndex(index);
  Player& seat = *owner();
  // A room seat whose player is not known yet keeps what it showed, and is dressed once known.
  const bool unknownPlayer = MatchRoom::IsInRoom() && !seat.controlledByAI() && !seat.mine() &&
                             !PlayerUtilities::GetNetworkUser(&seat);
  // alreadyInit_ is set only when the seat is dressed, so a first Init that finds no user yet
  // leaves a later one free to do it.
  if (!keepsLooks && !unknownPlayer) {
    alreadyInit_ = true;
    // Cleared first, because each way of dressing sets only part of the looks: a bot gets no
    // userId, and would keep that of the user before it.
    set_portraitAlpha(0);
    set_picture({});
    set_userId({});
    set_crowned(false);
    set_isBot(seat.controlledByAI());
    seat.controlledByAI() ? DressAsBot(seat)
    : seat.mine()         ? DressAsLocalPlayer(seat)
                          : DressAsRoomUser(seat);
  }
  // From here on done at every Init, even when the looks are kept. PlayEmote relies on
  // characterId_.
  const auto& pawns = seat.realBase()->unSortedPawns;
  if (!pawns.empty()) set_pawn(pawns[0]->picture());
  characterId_ = seat.playerData().character;
  set_portrait(CharacterOf(characterId_).image);
  source_.SetVolume(AudioManager::SoundEffectsSwitch());
  source_.Stop();
  // A seat that is not on turn shows no countdown until its turn starts.
  if (MatchRoom::IsInRoom() && !myTurn()) set_timer(0);
  MatchLinks::RefreshVoice();
  RefreshVoice();
}

void PlayerInfoUI::DressAsBot(Player& seat) {
  const PlayerData& looks = seat.playerData();
  set_playerName(looks.playerName);
  id_ = MadeUpId(looks.playerName, infoIndex());
  if (!MatchRoom::IsInRoom()) {
    set_avatarUrl(AvatarString::First(looks.avatarIndex));
    // The face that the lobby showed for this seat, which its card shows too.
    const MatchSetup setup = MatchSetup::Current();
    if (setup.onboarding) set_picture(setup.botFaces.value(looks.index));
    return;
  }
  // In a paid match a bot passes for a player.
  const QString plain = AvatarString::First(looks.avatarIndex);
  // In a friendly room a bot goes without its frame and without a crown.
  const int frame = InFriendlyLobby() ? 0 : seat.FrameIndex;
  set_avatarUrl(AvatarString(plain).WithFrame(frame, 0).value_or(plain));
  set_crowned(!InFriendlyLobby());
}

void PlayerInfoUI::DressAsLocalPlayer(Player& seat) {
  set_playerName(Translation::Get("You"));
  // Offline or without a profile the method ends here, so userId stays empty.
  if (MatchSetup::Current().offline || !LocalPlayer::Profile()) {
    return set_avatarUrl(AvatarString::First(seat.playerData().avatarIndex));
  }
  id_ = PelmoraPlayer::GetUserId();
  set_userId(id_);
  set_avatarUrl(PelmoraPlayer::MiniProfile().AvatarUrl);
  set_crowned(PelmoraPlayer::Stats().HasSeasonPass());
}

void PlayerInfoUI::DressAsRoomUser(Player& seat) {
  const PelmoraColyseus::NetworkUser* user = PlayerUtilities::GetNetworkUser(&seat);
  if (!user) return;
  id_ = user->userId;
  set_userId(id_);
  // Only the first word of the name: Red Fox is shown as Red.
  set_playerName(user->name.section(' ', 0, 0));
  set_avatarUrl(user->avatarUrl);
  set_crowned(seat.PlayerBasicInfo() && seat.PlayerBasicInfo()->HasSeasonPass);
}

// Takes 5 seconds in all: half a second in, 4 held, half a second out.
void PlayerInfoUI::FilpPictures() {
  const auto fadeTo = [this](double alpha) {
    return Tween::To(portraitAlpha_property(), alpha, kPortraitFade)
        .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  };
  Tween::Sequence(this).Append(fadeTo(1)).AppendInterval(kFlipSeconds).Append(fadeTo(0));
}

void PlayerInfoUI::StartTurn() {
  set_myTurn(true);
  set_timer(TURN_TIME);
  // Only the local player hears the countdown, and only in a room, where Update runs the timer.
  if (!MatchRoom::IsInRoom() || !owner() || !owner()->mine()) return;
  source_.clip = AudioManager::GetClip(AudioManager::CountDown);
  source_.Play();
}

void PlayerInfoUI::EndTurn() {
  source_.Stop();
  set_myTurn(false);
  // Update returns early once myTurn is false, so it would not clear this.
  set_countingDown(false);
  set_timer(TURN_TIME);
}

void PlayerInfoUI::Update() {
  const GameManager* game = GameManager::Instance();
  if (!myTurn() || !MatchRoom::IsInRoom() || !MatchStatics::Ready() || !game->isStarted) return;
  set_timer(timer() - Clock::DeltaTime());
  // Reaching zero only clears this; the turn itself ends through EndTurn.
  set_countingDown(timer() > 0);
}

void PlayerInfoUI::TapPicture() {
  if (!owner()) return;
  if (!owner()->mine()) return ShowMiniProfile();
  emoteMenu_->activeSelf() ? emoteMenu_->Hide() : emoteMenu_->Show();
}

// A bot outside a friendly room passes for a player, with a profile made up from its seat.
void PlayerInfoUI::ShowMiniProfile() {
  MiniProfile* popup = MiniProfile::Current();
  if (!popup || !owner()) return;
  Player& seat = *owner();
  if (!seat.controlledByAI()) {
    // A seat whose user is unknown has no userId and opens nothing.
    if (!userId().isEmpty()) popup->Show(userId());
    return;
  }
  if (InFriendlyLobby()) return;
  const PlayerData& looks = seat.playerData();
  popup->ShowFakeProfile(looks.playerName, looks.avatarIndex, isLiked, status, infoIndex(), id_,
                         CardBackIndex(looks.cardback), seat.FrameIndex);
}

void PlayerInfoUI::SetMute(bool mute) {
  if (voice_ && !voice_->IsSelf()) voice_->SetLocalMute(mute);
  // Marked even with no voice there, so SetupRemoteVoice can mute the participant when one comes.
  set_muted(mute);
}

void PlayerInfoUI::SetupRemoteVoice(VoiceParticipantPtr participant) {
  voice_ = std::move(participant);
  // A player silenced here stays silent through a rejoin.
  if (voice_ && muted() && !voice_->IsSelf()) voice_->SetLocalMute(true);
  RefreshVoice();
}

void PlayerInfoUI::SetMutedIndicator(bool muted) {
  set_voiceMuted(muted);
  if (muted) set_speaking(false);
}

void PlayerInfoUI::RefreshVoice() {
  set_inVoice(voice_ != nullptr);
  if (!voice_) {
    set_speaking(false);
    return;
  }
  set_voiceMuted(voice_->IsMuted());
  // Someone muted on this device alone counts as not speaking, even while speech is detected.
  set_speaking(!voiceMuted() && !voice_->LocalMute() && voice_->SpeechDetected());
}

void PlayerInfoUI::SitHere() {
  if (!owner() || !MatchRoom::IsInRoom() || PlayerUtilities::GetNetworkUser(owner())) return;
  GenericPopUp::ShowLoading();
  ColyseusManager::Instance()->ResyncBegan();
  ColyseusWrapper::CustomServerMethod("requestSeat", Json::array({infoIndex()}));
  ColyseusManager::Instance()->OnReconnected(true);
}

void PlayerInfoUI::SendExpression(int expression) {
  emoteMenu_->Hide();
  if (!MatchRoom::IsInRoom()) return PlayEmote(expression);
  // Only the room's master speaks for the bots.
  const auto* local = MatchRoom::CurrentUser();
  if (owner() && owner()->controlledByAI() && !(local && local->isMaster)) return;
  ColyseusWrapper::CustomServerMethod("sendAvatarEmoji", Json::array({expression}));
}

void PlayerInfoUI::SendEmojy(int expression, int indexOfSender) {
  PlayerInfoUI* panel = MatchLinks::PanelOf(indexOfSender);
  // The check keeps the index into kExpressions valid: 0 to 2 pass, 3 is ignored.
  if (panel && expression >= 0 && expression < kExpressions.size()) panel->PlayEmote(expression);
}

void PlayerInfoUI::PlayEmote(int expression) {
  const CharacterStats& character = CharacterOf(characterId_);
  const SpineAnimation& rig = character.SpineData;
  if (!rig.IsActive) {
    return playerIcon_->Play(character.index, static_cast<AudioManager::Expression>(expression));
  }
  // Stops a scale tween left running by an earlier emote, so that two do not pull at the same
  // property.
  Tween::Kill(emote_->scale_property());
  emote_player_->Init(rig);
  set_emoting(true);
  const double rest = emote_->scale();
  Tween::To(emote_->scale_property(), rest * rig.ScaleMultiplier, kEmoteGrowSeconds);
  // emoting stays true until the figure has shrunk back, half a second after the animation ends.
  emote_player_->PlayAnimation(kExpressions[expression], Bind([this, rest] {
                                 Tween::To(emote_->scale_property(), rest, kEmoteGrowSeconds)
                                     .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
                                     .OnComplete([this] { set_emoting(false); });
                               }));
}
