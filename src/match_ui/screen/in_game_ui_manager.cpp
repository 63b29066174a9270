/*
 * Builds the views that lie over the table and routes events to them. The constructor makes the
 * parts, and OnCreate then installs the hooks of MatchLinks, through which other code reaches this
 * screen, and subscribes to match, room and back events. Match events find a panel by its screen
 * position, while lookups from outside go by seat number or user id. Leaving runs one way:
 * LeaveGame halts the table, leaves or keeps the room, shows an advert, and AfterVideoAd then
 * changes the scene.
 */
#include "match_ui/screen/in_game_ui_manager.h"

#include "economy/ads/mediation_advertisments_base.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "match_ui/animation/match_notices.h"
#include "match_ui/connection/match_connection.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/ending/stats_manager.h"
#include "match_ui/hud/banner_space.h"
#include "match_ui/match_analytics.h"
#include "match_ui/match_links.h"
#include "match_ui/popups/in_game_popups.h"
#include "match_ui/popups/in_game_settings_panel.h"
#include "match_ui/screen/match_ending.h"
#include "room/colyseus_manager.h"
#include "room/invites/invite_friend_panel.h"
#include "room/room_events.h"
#include "social/mini_profile/mini_profile.h"

namespace {

constexpr double kNoticeSeconds = 1.5;
constexpr double kToastSlideSeconds = 0.2;
constexpr double kToastSeconds = 5;

// Whatever is neither Discard nor Swap gets the kill animations, so a new kind of notice needs its
// own case here.
const QStringList& AnimationsOf(ActionNotice notice) {
  if (notice == ActionNotice::Discard) return MatchNotices::DiscardActionAssets;
  return notice == ActionNotice::Swap ? MatchNotices::SwapActionAssets
                                      : MatchNotices::KillAnimationAssets;
}

}  // namespace

const VlDebugLogger InGameUIManager::DebugLogger("[InGameUIManager]:");

InGameUIManager::InGameUIManager(GameManager* game) : Screen(Layer::Hud) {
  layout_ = game->layout();
  cardAction_ = Add<SpineAnimation2dHandler>(MatchNotices::kRig, MatchNotices::kClips);
  for (int seat = 0; seat < rules::kSeats; ++seat) players_[seat] = Add<PlayerInfoUI>(seat);
  Add<StatsManager>();
  Add<BannerSpace>(layout_);
  overlays_ = Add<MatchOverlays>(layout_);
  popups_ = Add<InGamePopups>(layout_);
  spectators_ = Add<Spectators>();
  settings_ = Add<InGameSettingsPanel>();
  connection_ = Add<MatchConnection>();
  mini_profile_ = Add<MiniProfile>();
  invite_friend_ = Add<InviteFriendPanel>();
  // The end screen is handed the list of seat panels, so the loop that makes them has to run
  // before this.
  end_screen_ = Add<GameEndUI>(PlayersForView());
  ending_ = Add<MatchEnding>();
  voice_ = Add<Pelmora::Voice::InGameVoiceManager>();
}

// The voice part always exists once the screen is built, but callers get it only while it is
// enabled. They must therefore test for null on each call instead of keeping the pointer.
Pelmora::Voice::InGameVoiceManager* InGameUIManager::VoiceManager() const {
  return voice_ && voice_->Enabled() ? voice_ : nullptr;
}

// Wraps the panels as variants, since QML cannot read a std::array. The order is that of the
// screen seats.
QVariantList InGameUIManager::PlayersForView() const {
  QVariantList panels;
  for (PlayerInfoUI* panel : players_) panels << QVariant::fromValue(panel);
  return panels;
}

void InGameUIManager::OnCreate() {
  MatchScreen::Install(this);
  MatchSeats::Current = []() -> MatchSeats* { return Instance(); };
  // This hook and those below look the screen up when they are called and do not capture it. A
  // call that comes while no screen exists then does nothing, or returns null or an empty list.
  MatchLinks::PanelsMoved = [] {
    if (InGameUIManager* ui = Instance()) ui->PanelsMoved();
  };
  MatchLinks::UseBack = [](bool use) {
    if (InGameUIManager* ui = Instance()) ui->set_useBack(use);
  };
  MatchLinks::LeaveGame = [] {
    if (InGameUIManager* ui = Instance()) ui->LeaveGame();
  };
  MatchLinks::CleanPopups = [] {
    if (InGameUIManager* ui = Instance()) ui->popups().Clean();
  };
  MatchLinks::ShowJoinedPopup = [](const QString& playerName) {
    if (InGameUIManager* ui = Instance()) ui->ShowJoinedPopup(playerName);
  };
  MatchLinks::PanelOf = [](int seat) -> PlayerInfoUI* {
    InGameUIManager* ui = Instance();
    return ui ? ui->PanelOf(seat) : nullptr;
  };
  MatchLinks::RefreshVoice = [] {
    if (InGameUIManager* ui = Instance(); ui && ui->VoiceManager()) {
      ui->VoiceManager()->RefreshParticipants();
    }
  };
  MatchLinks::LeaveVoice = [] {
    if (InGameUIManager* ui = Instance(); ui && ui->VoiceManager()) ui->VoiceManager()->LeaveRoom();
  };
  MatchLinks::Panels = [] {
    InGameUIManager* ui = Instance();
    return ui ? std::vector(ui->players().begin(), ui->players().end())
              : std::vector<PlayerInfoUI*>();
  };
  FollowMatch();
  FollowRoom();
  // Back asks to quit through the settings panel, except once the end screen is up, where the
  // press is ignored.
  BackManager::BackInMatch.Subscribe(this, [this] {
    if (!end_screen_->shown()) settings_->Quit();
  });
  MatchStatics::SpectatingSet.Subscribe(this, [this](bool) { SpectatingUI(); });
  // Spectating may have been set before the subscription above, so the current state is read once
  // by hand.
  SpectatingUI();
}

void InGameUIManager::FollowMatch() {
  // Copied into the handlers, because they outlive this function. It picks the panel by
  // localIndex, the place on the screen, whereas Init is told the playerIndex: a player with
  // playerIndex 2 and localIndex 0 is shown by players_[0], which is initialised with 2.
  const auto panel = [this](const Player* seat) { return players_[seat->localIndex]; };
  MatchEvents::SeatBound.Subscribe(this,
                                   [=](Player* seat) { panel(seat)->Init(seat->playerIndex); });
  MatchEvents::TurnStarted.Subscribe(this, [=](Player* seat) { panel(seat)->StartTurn(); });
  MatchEvents::TurnEnded.Subscribe(this, [=](Player* seat) { panel(seat)->EndTurn(); });
  MatchEvents::SpectatingChanged.Subscribe(this, [this] { SpectatingUI(); });
  MatchEvents::NoticeShown.Subscribe(this,
                                     [this](ActionNotice notice) { ShowActionNotice(notice); });
  MatchEvents::GameOver.Subscribe(this, [this](bool hasWon) { GameOver(hasWon); });
  MatchEvents::BotReacted.Subscribe(this, [](Expression expression, int seat) {
    PlayerInfoUI::SendEmojy(int(expression), seat);
  });
}

void InGameUIManager::FollowRoom() {
  // Clears the turn display on all panels, so it need not know whose turn was running when the
  // table was reset or its seats ended.
  const auto endTurnDisplays = [this] {
    for (PlayerInfoUI* panel : players_) panel->EndTurn();
  };
  MatchEvents::TableReset.Subscribe(this, endTurnDisplays);
  // A second handler for the same event: the one in FollowMatch passes the result to the ending,
  // this one only stops the turn displays.
  MatchEvents::GameOver.Subscribe(this, [=](bool) { endTurnDisplays(); });
  RoomEvents::SeatsEnding.Subscribe(this, endTurnDisplays);
  RoomEvents::LeaveWanted.Subscribe(this, [this] { LeaveGame(); });
  RoomEvents::AvatarEmojiReceived.Subscribe(this, [](const SendAvatarEmojiData& emote) {
    PlayerInfoUI::SendEmojy(emote.expression, emote.senderIndex);
  });
  RoomEvents::MaintenanceAnnounced.Subscribe(this, [this](int minutes) {
    PlayToastAnimation(Format(Translation::Get("Maintenance-Warning-Message"), minutes));
  });
}

void InGameUIManager::Update() {
  // The seat offers depend on each panel's owner and on whether a bot plays for it, so they are
  // worked out anew each frame while someone is watching.
  if (spectating()) SpectatingUI();
}

void InGameUIManager::SpectatingUI() {
  const bool inRoom = MatchRoom::IsInRoom();
  const bool friendly = MatchSetup::Current().InFriendlyLobby();
  // A player who is reconnecting is marked as spectating too, but is only waiting for the seat.
  set_spectating(inRoom && MatchStatics::Spectating() && !MatchStatics::Reconnecting());
  // During a reconnect Spectating() is true as well, so that player counts neither as spectating
  // nor as hosting.
  set_hosting(inRoom && friendly && !MatchStatics::Spectating());
  for (PlayerInfoUI* panel : players_) {
    panel->set_offersSeat(spectating() && panel->owner() && panel->owner()->controlledByAI());
  }
}

// Matches the seat number against each panel's infoIndex, not against its place in the array. A
// negative number gives null even if a panel holds that very value.
PlayerInfoUI* InGameUIManager::PanelOf(int seat) const {
  const auto found = std::ranges::find(players_, seat, &PlayerInfoUI::infoIndex);
  return seat < 0 || found == players_.end() ? nullptr : *found;
}

bool InGameUIManager::HasSeat(const QString& userId) const {
  return std::ranges::any_of(players_,
                             [&](const PlayerInfoUI* panel) { return panel->userId() == userId; });
}

// A room user's seat; bots have none of their own.
std::optional<bool> InGameUIManager::PersonMuted(const QString& userId) const {
  // No value means that nobody with this id sits at the table, which callers can tell apart from a
  // person who is not muted.
  PlayerInfoUI* seat = PersonSeat(userId);
  return seat ? std::optional(seat->muted()) : std::nullopt;
}

void InGameUIManager::MutePerson(const QString& userId, bool muted) {
  if (PlayerInfoUI* seat = PersonSeat(userId)) seat->SetMute(muted);
}

PlayerInfoUI* InGameUIManager::PersonSeat(const QString& userId) const {
  // Without this, an empty id would match a person's panel whose own id is still empty.
  if (userId.isEmpty()) return nullptr;
  for (PlayerInfoUI* panel : players_) {
    if (panel->owner() && !panel->owner()->controlledByAI() && panel->userId() == userId) {
      return panel;
    }
  }
  return nullptr;
}

void InGameUIManager::SetSeatStatus(int seat, int status) {
  if (PlayerInfoUI* panel = PanelOf(seat)) panel->status = status;
}

void InGameUIManager::MarkSeatLiked(int seat) {
  if (PlayerInfoUI* panel = PanelOf(seat)) panel->isLiked = true;
}

bool InGameUIManager::IsPopupShowing() const {
  return settings_->IsShowing() || spectators_->shown() || connection_->panel().IsShowing() ||
         end_screen_->shown() || mini_profile_->IsShowing() || invite_friend_->IsShowing();
}

// Wider than IsPopupShowing: an open side panel, an overlay or the next-turn popup also keeps
// touches from the table, though none of them counts as a popup there.
bool InGameUIManager::OccludeTouches() const {
  return useBack() || overlays_->IsAnyPanelUp() || popups_->nextTurn()->blocksTouches() ||
         IsPopupShowing();
}

bool InGameUIManager::IsChooserOpen() const { return popups_->chooser()->showing(); }

void InGameUIManager::PanelsMoved() { popups_->set_covered(overlays_->IsAnyPanelUp()); }

// Takes the place on the screen, not the seat number that PanelOf takes, and at() throws for a
// place outside the array. A timer at exactly 0 still has time; only below 0 is it over.
bool InGameUIManager::IsOutOfTime(int screenSeat) const {
  return players_.at(screenSeat)->timer() < 0;
}

void InGameUIManager::TapSettings() { useBack() ? BackManager::Back() : settings_->Open(); }

void InGameUIManager::InviteFriend() { invite_friend_->Show(); }

void InGameUIManager::ShowActionNotice(ActionNotice notice) {
  cardAction_->SetAnimationReferenceAsset(Language::Pick(AnimationsOf(notice)));
  cardAction_->PlaySpineAnimation(/*loop=*/false);
  // The timer of an earlier notice would otherwise clear this one too soon. With notices at 0 and
  // 1 second, the first timer would fire at 1.5 and leave the second only half a second;
  // restarted, it fires at 2.5.
  hide_action_notice_.Stop();
  hide_action_notice_ = After(kNoticeSeconds, [this] { cardAction_->ClearAnimation(); });
}

void InGameUIManager::ShowJoinedPopup(const QString& playerName) {
  if (playerName.isEmpty()) return;
  // Only the part before the first space is shown, so "Red Fox" becomes "Red".
  PlayToastAnimation(IsolateName(playerName.section(' ', 0, 0)) +
                     Language::Pick(" Joined!", " إنضم للغرفة!"));
}

void InGameUIManager::PlayToastAnimation(const QString& message) {
  const auto slideTo = [this](double end) {
    return Tween::To(toastSlide_property(), end, kToastSlideSeconds)
        .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  };
  // A toast still running would go on moving toastSlide and pull the new message away early, so it
  // is killed before the text and the slide are reset. A full run takes 0.2 + 5 + 0.2 = 5.4
  // seconds.
  toast_.Kill();
  set_toastText(message);
  set_toastSlide(0);
  toast_ =
      Tween::Sequence(this).Append(slideTo(1)).AppendInterval(kToastSeconds).Append(slideTo(0));
}

void InGameUIManager::GameOver(bool hasWon) { ending_->GameOver(hasWon); }

void InGameUIManager::LeaveGame() {
  // The flag is not cleared again in this class, so another tap or a LeaveWanted event during the
  // advert cannot start a second departure.
  if (std::exchange(leaving_, true)) return;
  // The table must not play on, or reach its end, behind the advert.
  ColyseusManager::HaltTable();
  ColyseusManager& rooms = *ColyseusManager::Instance();
  // The waiting room is tried only if the match is over. When that succeeds, the room is kept and
  // the block below is skipped; a player who quits in the middle of a match leaves the room for
  // good.
  const bool backToRoom = ColyseusManager::MatchIsOver() && rooms.BackToWaitingRoom();
  if (MatchRoom::IsInRoom() && !backToRoom) {
    rooms.LeftByPlayer();
    rooms.LeaveRoom();
  }
  // The voice room is left in either case, also when the player goes back to the waiting room.
  if (Pelmora::Voice::InGameVoiceManager* voice = VoiceManager()) voice->LeaveRoom();
  // The scene changes only in the callback, so nothing that relies on the new scene may follow
  // this call.
  Ads::Instance()->ShowInterstitial(Bind([this] { AfterVideoAd(); }));
}

void InGameUIManager::AfterVideoAd() {
  MatchAnalytics::LogGameEnded();
  // An offline match returns to the sign-in scene, as its player is taken to have no account
  // session.
  const bool signedOut = MatchSetup::Current().offline;
  OverScenesElement::LoadScene(signedOut ? SceneId::SignIn : SceneId::Main);
}
