#pragma once

#include <map>

#include "base/social/guild_records.h"
#include "engine/object_list.h"
#include "framework/panels/level_two_panel.h"

// One entry of the guild's audit log: who, what and when, in both languages.
class AuditLogElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild settings add it")
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(QString, Name)
  // Markup, English first; the names in it are escaped.
  VIEW_STATE(QStringList, texts)
  VIEW_STATE(QString, Time)

 public:
  void Init(const AuditLogData& data);
};

// A join request to the guild, or an invitation that it sent, with the leader's answers.
class GuildRequestElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guild settings add it")
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(QString, Name)
  VIEW_STATE(bool, IsRequest)
  VIEW_STATE(bool, canAccept)
  VIEW_STATE(bool, canReject)
  // Plain text, English first; empty for a player who may not answer.
  VIEW_STATE(QStringList, texts)

 public:
  void Init(const GuildRequestData& data);
  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Reject();
  Q_INVOKABLE void ShowProfile();

 private:
  void Answer(bool accepted);
  GuildPlayerActionData player_;
};

// The leader's settings section: the guild's audit log, paged as the list is scrolled to its end,
// and the join requests and the invitations that the guild sent, followed live.
class GuildSettings : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // Newest first.
  VIEW_PART(ObjectList, auditRows)
  VIEW_PART(ObjectList, requestRows)
  VIEW_PART(ObjectList, inviteRows)
  // 0 the audit log, 1 the requests.
  VIEW_STATE(int, tab)
  VIEW_STATE(bool, auditLoading)
  VIEW_STATE(bool, auditFailed)
  VIEW_STATE(bool, noRequests, true)
  VIEW_STATE(bool, requestsIndicator)
  // English first.
  VIEW_STATE(QStringList, pendingRequestsTexts)
  VIEW_STATE(QStringList, pendingInvitesTexts)

 public:
  static constexpr double kCallFetchThreshold = 0.05;
  static constexpr double kRequestsFetchThreshold = 0.2;
  static constexpr double kRequestsScrollSettleSeconds = 0.25;
  static constexpr double kFetchPause = 1;

  GuildSettings();

  void Show(CallBack backCallback = {}) { LevelTwoPanel::Show(std::move(backCallback), false); }
  // From any screen of the menu.
  static void Open();

  void FetchAuditLog();
  // Null: the page could not be had, and no further one is asked for.
  void AddAuditLog(const AuditLog* page);
  void AddLastAuditLog(const AuditLogData& entry);
  // Null: none are pending, or the read failed.
  void FetchRequests(const GuildRequests* requests);

  Q_INVOKABLE void PickTab(int index) { set_tab(index); }
  // The audit list's scroll position, from 1 at the top to 0 at the end.
  Q_INVOKABLE void AuditScrolled(double position);
  // The requests list: its position as above, and whether its rows fall short of its height.
  Q_INVOKABLE void RequestsScrolled(double position);
  Q_INVOKABLE void RequestsShort();

  // Join requests are waiting (true) or none are left: the side menu's notice for the leader.
  static inline Event<bool> JoinRequestsPending;
  // Anything waits in the requests, a sent invitation too: the dot on the requests tab, and on the
  // settings buttons of the guild page and of its bubble, which read it here.
  static inline Event<bool> RequestsIndicatorChanged;
  static bool RequestsIndicatorShown();

  bool StartFetching() const { return startFetching_; }
  bool EndFetching() const { return endFetching_; }
  const QString& NextPageKey() const { return nextPageKey_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  // A new guild starts the log over.
  void FollowGuild();
  Routine ClearFetchingAfterPause();
  Routine SettleRequestsScroll();
  template <class Row>
  void Reconcile(const std::vector<const GuildRequestData*>& list, ObjectList& rows,
                 std::map<QString, Row*>& byUser);

  bool startFetching_ = false;
  bool endFetching_ = false;
  bool requestOpen_ = false;
  int auditGeneration_ = 0;
  QString nextPageKey_;
  QString auditGuildId_;
  double lastRequestsScroll_ = 0;
  double requestsPosition_ = 1;
  RoutineHandle settle_;
  std::map<QString, GuildRequestElement*> requestElements_;
  std::map<QString, GuildRequestElement*> inviteElements_;
};
