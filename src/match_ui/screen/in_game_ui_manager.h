#pragma once

#include "engine/instance.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_screen.h"
#include "match_ui/animation/skeleton_players.h"
#include "match_ui/hud/player_info_ui.h"
#include "match_ui/hud/spectators.h"
#include "match_ui/overlays/match_overlays.h"
#include "match_ui/voice/in_game_voice_manager.h"
#include "social/mini_profile/match_seats.h"

class GameEndUI;
class InGamePopups;
class InGameSettingsPanel;
class InviteFriendPanel;
class MatchConnection;
class MatchEnding;
class MiniProfile;
class VlDebugLogger;

// All that lies over the table: the seat panels, the buttons, notices and toasts. It passes on what
// the match and the room tell, says when touches on the table do not count, and leaves the match.
class InGameUIManager : public Screen,
                        public Instancer<InGameUIManager>,
                        public MatchScreen,
                        public MatchSeats {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_PART(TableLayout, layout)
  VIEW_PART(Spectators, spectators)
  VIEW_PART(SkeletonPlayer, cardAction)
  VIEW_PART(MatchOverlays, overlays)
  Q_PROPERTY(QVariantList players READ PlayersForView CONSTANT)
  // While a side panel is open the settings button goes back instead.
  VIEW_STATE(bool, useBack)
  VIEW_STATE(bool, spectating)
  // Seated in a friendly room: it has spectators, and friends can be invited.
  VIEW_STATE(bool, hosting)
  // The developers' sandbox has no button but the quick chat's.
  VIEW_STATE(bool, sandbox)
  // The room's voice chat, idle in a match that has none.
  VIEW_PART(Pelmora::Voice::InGameVoiceManager, voice)
  VIEW_STATE(QString, toastText)
  VIEW_STATE(double, toastSlide)

 public:
  static const VlDebugLogger DebugLogger;

  explicit InGameUIManager(GameManager* game);

  // By screen seat.
  const std::array<PlayerInfoUI*, rules::kSeats>& players() const { return players_; }
  // Null for a seat that has no panel yet.
  PlayerInfoUI* PanelOf(int seat) const;
  InGamePopups& popups() const { return *popups_; }
  // Null unless the room has voice chat.
  Pelmora::Voice::InGameVoiceManager* VoiceManager() const;
  InGameSettingsPanel& settings() const { return *settings_; }
  GameEndUI& endScreen() const { return *end_screen_; }
  MatchConnection& connection() const { return *connection_; }
  // The players' popup over the match.
  MiniProfile& miniProfile() const { return *mini_profile_; }

  MiniProfile& SeatsMiniProfile() override { return *mini_profile_; }
  bool HasSeat(const QString& userId) const override;
  std::optional<bool> PersonMuted(const QString& userId) const override;
  void MutePerson(const QString& userId, bool muted) override;
  void SetSeatStatus(int seat, int status) override;
  void MarkSeatLiked(int seat) override;

  bool IsPopupShowing() const;
  bool OccludeTouches() const override;
  bool IsChooserOpen() const override;
  // A side panel opened, or has gone.
  void PanelsMoved();
  bool IsOutOfTime(int screenSeat) const override;

  Q_INVOKABLE void TapSettings();
  Q_INVOKABLE void InviteFriend();
  void GameOver(bool hasWon);
  // Only the first call counts.
  void LeaveGame();

  void ShowJoinedPopup(const QString& playerName);
  void PlayToastAnimation(const QString& message);

 private:
  PlayerInfoUI* PersonSeat(const QString& userId) const;
  void OnCreate() override;
  void Update() override;

  QVariantList PlayersForView() const;
  void FollowMatch();
  void FollowRoom();
  void SpectatingUI();
  void ShowActionNotice(ActionNotice notice);
  void AfterVideoAd();

  std::array<PlayerInfoUI*, rules::kSeats> players_{};
  InGamePopups* popups_;
  InGameSettingsPanel* settings_;
  GameEndUI* end_screen_;
  MatchEnding* ending_;
  MatchConnection* connection_;
  MiniProfile* mini_profile_;
  InviteFriendPanel* invite_friend_;
  RoutineHandle hide_action_notice_;
  Tween toast_;
  bool leaving_ = false;
};
