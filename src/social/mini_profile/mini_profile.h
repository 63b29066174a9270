#pragma once

#include <map>
#include <memory>

#include "framework/library/j_date_time.h"
#include "framework/panels/level_three_panel.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "social/mini_profile/friend_status_sprites.h"
#include "social/profile/full_profile_picture.h"

// Another player's card, over whatever screen showed them: who they are, their level, amounts,
// guild and bio, whether they are about, and what the local player can do with them (befriend,
// like, nudge, join, gift, mute, report and block). Its second view holds the gifts that can be
// sent to them. One is in the menu and one over the match; each opening shows one player and
// sets all that it shows, and replies that come for an earlier opening change nothing.
class MiniProfile : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu and the match add it")
  VIEW_PART(FriendStatusSprites, FriendAction)
  VIEW_PART(OnlineBadge, OnlineBadgeUi)
  VIEW_PART(MiniProfileGiftPanels, giftPanels)

  VIEW_STATE(bool, GiftsView)
  VIEW_STATE(bool, closeInteractable)
  VIEW_STATE(bool, premium)
  // The avatar's crown: a bot in a paid room wears one, whatever the card says.
  VIEW_STATE(bool, avatarCrowned)
  VIEW_STATE(bool, isBot)
  VIEW_STATE(QString, userId)
  VIEW_STATE(QString, avatarUrl)
  // A bot's portrait, in place of what `avatarUrl` names.
  VIEW_STATE(QString, builtInAvatar)
  VIEW_STATE(QString, ProfileName)
  VIEW_STATE(QString, ProfileId)
  VIEW_STATE(QString, ProfileCaption)
  VIEW_STATE(QString, ProfileLvl)
  VIEW_STATE(double, ProfileLvlFill)
  VIEW_STATE(int, ItemsCount)
  VIEW_STATE(QString, GemsAmount)
  VIEW_STATE(QString, CoinsAmount)
  VIEW_STATE(bool, amountsShown, true)

  VIEW_STATE(bool, ButtonsActionParent, true)
  VIEW_STATE(bool, LikeShown, true)
  VIEW_STATE(bool, liked)
  VIEW_STATE(bool, likeInteractable, true)
  VIEW_STATE(bool, NudgeParent)
  VIEW_STATE(bool, nudgeInteractable, true)
  VIEW_STATE(bool, nudgeTimerShown)
  VIEW_STATE(QString, NudgeTimer)
  VIEW_STATE(bool, JoinInRoomButton)
  VIEW_STATE(bool, ReportShown)
  VIEW_STATE(bool, LocalBlockHolder)
  VIEW_STATE(bool, OtherBlockHolder)
  VIEW_STATE(bool, UnblockButton)
  VIEW_STATE(bool, MuteButton)
  VIEW_STATE(bool, UnMuteButton)
  VIEW_STATE(bool, GiftButton, true)
  VIEW_STATE(bool, GiftSeasonPassParent)
  VIEW_STATE(QString, Price)
  VIEW_STATE(bool, GuildDataHolder)
  VIEW_STATE(QString, GuildName)
  // The emblem of the player's guild, which opens the guild's card.
  VIEW_STATE(QString, GuildAvatarUrl)
  VIEW_STATE(QString, GuildAvatarId)
  VIEW_STATE(int, GuildLevel, 1)
  // Inviting the player to the local player's guild: the leader's, for a player of no guild.
  VIEW_STATE(bool, GuildInviteButton)
  VIEW_STATE(bool, GuildInviteSent)
  VIEW_STATE(bool, guildInviteInteractable, true)

 public:
  // Until when the nudge button stays off for each player, by user id. A restart forgets it.
  static inline std::map<QString, JDateTime> NudgedPlayerTimeOut;

  using Record = std::shared_ptr<PlayerMiniProfile>;

  static constexpr double kVeilAlpha = 0.85;
  // Before the same player can be nudged again; the server refuses a nudge sooner than this.
  static constexpr qint64 NudgeTimeout = 60'000;
  static constexpr auto kSeasonPassProduct = "pelmora_season_pass_10";

  MiniProfile();

  // The one that a tap on a player opens: the match's during a match, else the menu's.
  static MiniProfile* Current();
  // Enters a friend's room; false without a room client, which installs it.
  static inline bool (*EnterFriendsRoom)(const QString& room) = [](const QString&) {
    return false;
  };

  // Nothing for the signed-in player's own id. `onHide` runs when a back step closes it.
  void Show(const QString& userId, VoidCallback onHide = {});
  void Show(const PlayerMiniProfile& miniProfile, VoidCallback onHide = {});
  void ShowGiftsOnly(const QString& userId, VoidCallback onHide = {});
  void ShowGiftsOnly(const PlayerMiniProfile& miniProfile, VoidCallback onHide = {});
  // A bot's profile, made up here and kept nowhere.
  void ShowFakeProfile(const QString& name, int avatarIndex, bool isLiked, int status,
                       int playerIndex, const QString& id, int cardIndex, int frameIndex);
  void Hide();
  void CheckBlocks(const QString& userId, const QString& playerName, bool isBlocked);

  FullProfilePicture& picture() const { return *picture_; }
  // The record on show, if any: for tests and the pilot.
  const PlayerMiniProfile* shownRecord() const { return record_.get(); }

  Q_INVOKABLE void Close();
  Q_INVOKABLE void OpenGifts();
  Q_INVOKABLE void OpenPicture();
  Q_INVOKABLE void Like();
  Q_INVOKABLE void Nudge();
  Q_INVOKABLE void JoinInRoom();
  Q_INVOKABLE void Mute() { SetSeatMuted(true); }
  Q_INVOKABLE void UnMute() { SetSeatMuted(false); }
  Q_INVOKABLE void GiftSeasonPass();
  Q_INVOKABLE void OpenGuild();
  Q_INVOKABLE void InviteToGuild();
  Q_INVOKABLE void Report();
  Q_INVOKABLE void Unblock();

 private:
  void OnCreate() override;

  // Steps of the openings.
  Record Begin(const PlayerMiniProfile& miniProfile);
  bool Showing(const Record& record) const { return record && record == record_; }
  void ApplySeasonPassLook(bool hasSeasonPass);
  void ShowIdentity(const PlayerMiniProfile& record);
  void ShowAvatar(const Record& record);
  void ShowGuild(const Record& record);
  void SetUpGuildInvite(const Record& record);
  void ShowSeasonPassOffer(const PlayerMiniProfile& record);
  void ShowPlaceControls(const PlayerMiniProfile& record);
  void Present(VoidCallback onHide, bool fromGifts);
  void ShowGiftPanels();
  void OpenFake(const QString& name, int avatarIndex, bool isLiked, int status, int playerIndex,
                const QString& id, int cardIndex, int frameIndex);
  void Load(const QString& userId, std::function<void(const PlayerMiniProfile&)> open);

  // The actions' own set-ups.
  void SetUpLike(const PlayerMiniProfile& record);
  void SetUpNudge(const PlayerMiniProfile& record);
  void StartNudgeCountdown(JDateTime end);
  Routine _StartTimer(JDateTime end, std::function<void()> onEnded);
  void SetUpMute(const PlayerMiniProfile& record);
  void SetSeatMuted(bool muted);
  void ShowLocallyBlocked();

  // That of the opening on show; the handlers of an opening hold their own.
  Record record_;
  std::optional<GuildProfileData> guild_;
  // Why a tap on a sent invitation says no more: the player asked, or was invited already.
  QString guildInviteRefusal_;
  // A by-id load that a later opening has overtaken opens nothing.
  int load_ = 0;
  bool inMatch_ = false;
  int giftsBack_ = 0;
  // A bot's seat, or -1.
  int fakeSeat_ = -1;
  RoutineHandle timer;
  FullProfilePicture* picture_;
};
