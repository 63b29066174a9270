#pragma once

#include <QRectF>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/social/chat_records.h"
#include "base/social/guild_records.h"
#include "base/social/player_mini_profile.h"
#include "engine/instance.h"
#include "engine/screen.h"
#include "framework/panels/back_manager.h"

// The layer over every screen of the menu that carries the guild leader's actions in a small
// bubble pointing at the button that opened it, the guild's level-up, once for each new level,
// and the sheet that explains the shard exchange.
class OverAllUIManager : public Screen, public Instancer<OverAllUIManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The bubble: the centre of what it points at, in the window's pixels, how far aside it stands,
  // in units, and on which side it lies.
  VIEW_STATE(bool, tooltipShown)
  VIEW_STATE(bool, left)
  VIEW_STATE(QPointF, at)
  VIEW_STATE(double, offset)
  VIEW_STATE(bool, promoteShown)
  VIEW_STATE(bool, kickShown)
  VIEW_STATE(bool, settingsShown)
  VIEW_STATE(bool, leaveShown)
  VIEW_STATE(bool, muteShown)
  VIEW_STATE(bool, unmuteShown)
  VIEW_STATE(bool, pinShown)
  VIEW_STATE(bool, unpinShown)
  VIEW_STATE(bool, reportShown)
  // The dot on the settings button: the leader's requests wait.
  VIEW_STATE(bool, requestsIndicator)
  // The level-up: the two levels and whether the band changed.
  VIEW_STATE(bool, levelUpShown)
  VIEW_STATE(QString, levelTitle)
  VIEW_STATE(bool, bandChanged)
  VIEW_STATE(bool, itemShown)
  VIEW_STATE(int, previousLevel)
  VIEW_STATE(int, newLevel)
  // The guild's own emblem, which the level's frame rings.
  VIEW_STATE(QString, emblemUrl)
  VIEW_STATE(QString, emblemGuildId)
  VIEW_STATE(double, hideButtonScale)
  // The close button takes taps once it has grown in full.
  VIEW_STATE(bool, hideReady)
  VIEW_STATE(bool, exchangeInfoShown)
  // A tall phone's layout, or the wider one of a tablet.
  VIEW_STATE(bool, exchangeInfoMobile)

 public:
  static constexpr auto kLastGuildLevel = "LastGuildLevel";
  static constexpr auto kLastGuildId = "LastGuildId";
  static constexpr double kItemAfter = 1;
  static constexpr double kHideButtonAfter = 2;
  static constexpr double kHideButtonGrows = 0.5;

  OverAllUIManager();

  void ShowTooltipForChatMessage(const QRectF& rect, bool isOnLeftWithEn, bool hasLTR,
                                 double toLeftOffset, double toRightOffset,
                                 const NewThreadMessage& message,
                                 std::function<void()> reportCallback);
  void ShowTooltipForGuildSetting(const QRectF& rect, bool isOnLeftWithEn, bool hasLTR,
                                  double toLeftOffset, double toRightOffset);
  void ShowTooltipForGuildPlayer(const QRectF& rect, bool isOnLeftWithEn, bool hasLTR,
                                 double toLeftOffset, double toRightOffset,
                                 const PlayerMiniProfile& miniProfile);
  Q_INVOKABLE void HideGuildActionTooltip();

  // Each closes the bubble first.
  Q_INVOKABLE void Tap(const QString& action);

  // Celebrates the guild's level when it has risen since it was last seen, in its level band.
  void ShowGuildLevelUpAnimation(const GuildProfileData& guild);
  void ShowGuildLevelUpAnimation(const QString& guildId, int level, const GuildUnlockables& bands);
  Q_INVOKABLE void HideGuildLevelUp();

  Q_INVOKABLE void ShowExchangeInfo();
  Q_INVOKABLE void HideExchangeInfo();

  // What the bubble's settings button opens, given by the guild's settings; without it the
  // button is not shown.
  static inline VoidCallback OpenGuildSettings;

  // The rules, apart from the screen.
  struct Side {
    bool left;
    double offset;
  };
  static Side SideOf(bool isOnLeftWithEn, bool hasLTR, bool arabic, double toLeftOffset,
                     double toRightOffset);
  struct MuteButtons {
    bool mute;
    bool unmute;
  };
  static MuteButtons MuteButtonsFor(const QString& userId);
  // The level to celebrate from, or none. A missing stored level or another guild's starts over.
  static std::optional<int> RiseFrom(std::optional<int> storedLevel,
                                     std::optional<QString> storedGuild, const QString& guildId,
                                     int level);
  static bool IsExchangeInfoMobile(QSizeF screen) { return screen.height() / screen.width() > 1.8; }

 private:
  void ResetTooltip(const QRectF& rect, bool isOnLeftWithEn, bool hasLTR, double toLeftOffset,
                    double toRightOffset);
  void ShowMuteButtons(const QString& userId);
  void SetHolder();
  void OnCreate() override;
  void Celebrate(int previous, int level, const GuildUnlockables& bands);
  void AskToLeave();
  void Leave(bool isLastMember);
  void MemberCall(const QString& action);

  // What the bubble's buttons do, by action.
  std::map<QString, std::function<void()>> actions_;
  std::optional<BackManager::Ticket> backTicket_;
  Hold celebrationLock_;
  Hold exchangeLock_;
  bool celebrating_ = false;
  std::optional<PlayerMiniProfile> member_;
};
