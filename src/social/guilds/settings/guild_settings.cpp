/*
 * Runs the two sides of the guild settings: the audit log and the pending requests. The log is
 * read from the cloud a page at a time, where two flags decide whether a page may be asked for and
 * a generation number whether its reply still counts. Requests and invitations arrive as a whole
 * record from the guild manager, and Reconcile fits the rows to it by user id. Answering a request
 * only calls the cloud; the rows follow when the next record comes.
 */
#include "social/guilds/settings/guild_settings.h"

#include <set>

#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/clock.h"
#include "engine/owner.h"
#include "engine/text.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/chat_time.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/invites/guild_refusals.h"
#include "social/guilds/settings/audit_message.h"
#include "social/social_links.h"

namespace {

constexpr double kVeil = 0.85;

}  // namespace

void AuditLogElement::Init(const AuditLogData& data) {
  const GuildPlayerActionData& player = data.GuildPlayerActionData_;
  set_UserId(player.UserId);
  set_AvatarUrl(player.PlayerAvatarUrl);
  set_Name(FixRtlLetters(player.PlayerName));
  // Takes the names as they came: AuditMessage shapes and escapes them itself, so the shaped Name
  // would be shaped twice.
  set_texts(AuditMessage(data.AuditType, player.PlayerName, data.AuditerName).Texts());
  set_Time(ChatTime::ToTimeAgo(data.AuditTime.value));
  SetActive(true);
}

void GuildRequestElement::Init(const GuildRequestData& data) {
  player_ = data.GuildPlayerActionData_;
  set_UserId(player_.UserId);
  set_AvatarUrl(player_.PlayerAvatarUrl);
  set_Name(FixRtlLetters(player_.PlayerName));
  set_IsRequest(data.IsRequest);
  const bool leads =
      PelmoraPlayer::Stats().HasGuildActionPermission(GuildMemberActions::Accept_Reject);
  // With the permission, a join request can be accepted or rejected, while an invitation that the
  // guild sent can only be rejected. Without it neither answer is offered.
  set_canAccept(leads && data.IsRequest);
  set_canReject(leads);
  if (!leads) return set_texts({});
  set_texts(data.IsRequest ? QStringList{"Requested to join your guild",
                                         FixRtlLetters("طلب الانضمام لديوانيتك")}
                           : QStringList{"Has been invited To join your guild",
                                         FixRtlLetters("تمت دعوته للانضمام لديوانيتك")});
}

void GuildRequestElement::Accept() {
  // Tested here as well as in the view, so a call on an invitation, or without the permission,
  // does nothing.
  if (!canAccept() || GuildRefusals::GuildIsFull()) return;
  Answer(true);
}

void GuildRequestElement::Reject() {
  if (canReject()) Answer(false);
}

// The row itself changes only when the requests node does, which may take the row away before the
// reply comes: the veil is lowered all the same.
void GuildRequestElement::Answer(bool accepted) {
  GenericPopUp::ShowLoading(kVeil);
  // The callbacks belong to the application and capture nothing of the row, so they don't depend
  // on it being there.
  PelmoraCloudMethods::Accept_RejectGuildRequest(PelmoraPlayer::Stats().GuildId, player_.PlayerName,
                                                 player_.PlayerAvatarUrl, player_.UserId, accepted,
                                                 {AppOwner(), [] { GenericPopUp::HideLoading(); }},
                                                 {AppOwner(), [] { GenericPopUp::HideLoading(); }});
}

void GuildRequestElement::ShowProfile() { SocialLinks::ShowMenuCard(player_.UserId); }

// The requests are followed from the start, shown or not: the side menu's notice for the leader
// hangs on them.
GuildSettings::GuildSettings() {
  // The lists must exist before FetchRequests runs at the end of the constructor, since it fills
  // them.
  auditRows_ = new ObjectList(this);
  requestRows_ = new ObjectList(this);
  inviteRows_ = new ObjectList(this);
  GuildManager* guilds = GuildManager::Instance();
  guilds->RequestsChanged.Subscribe(
      this, [this](const GuildRequests* requests) { FetchRequests(requests); });
  guilds->LastAuditLogArrived.Subscribe(
      this, [this](const AuditLogData& entry) { AddLastAuditLog(entry); });
  // Without the guild, or before it has come again, nothing waits for this player.
  guilds->MainPageUpdated.Subscribe(this, [this](bool inGuild) {
    if (!inGuild) FetchRequests(nullptr);
  });
  // Shows what the manager already holds, as the event tells only of later changes. Null gives the
  // empty state.
  FetchRequests(guilds->GuildRequests().get());
}

void GuildSettings::Open() {
  if (auto* settings = LevelTwoParent::Get<GuildSettings>()) settings->Show();
}

bool GuildSettings::RequestsIndicatorShown() {
  const auto* settings = LevelTwoParent::Get<GuildSettings>();
  return settings && settings->requestsIndicator();
}

void GuildSettings::OnEnable() {
  LevelTwoPanel::OnEnable();
  // The log is first read when the panel shows, not when it is built, unlike the requests.
  FollowGuild();
}

// Its routines end with it, the pause after a page among them: without a page on its way nothing
// would clear the guard again.
void GuildSettings::OnDisable() {
  LevelTwoPanel::OnDisable();
  // With a page still on its way the guard stays up: the reply finds the panel hidden and clears
  // it in AddAuditLog.
  if (!requestOpen_) startFetching_ = false;
}

void GuildSettings::FollowGuild() {
  const QString& guildId = PelmoraPlayer::Stats().GuildId;
  // Opening the panel again for the same guild keeps the rows, the page key and the end mark, so
  // reading goes on where it stopped.
  if (guildId == auditGuildId_) return;
  auditGuildId_ = guildId;
  // Makes replies still on their way for the former guild count as late.
  ++auditGeneration_;
  for (int i = auditRows_->count() - 1; i >= 0; --i) auditRows_->At<Component>(i)->Destroy();
  auditRows_->Clear();
  nextPageKey_.clear();
  startFetching_ = endFetching_ = requestOpen_ = false;
  set_auditFailed(false);
  if (!guildId.isEmpty()) FetchAuditLog();
}

void GuildSettings::FetchAuditLog() {
  // The first flag holds from the request until the pause after its page, the second once no more
  // pages are to be had. Both must be down, so repeated scroll events can't ask for the same page
  // twice.
  if (startFetching_ || endFetching_) return;
  startFetching_ = requestOpen_ = true;
  set_auditLoading(true);
  DatabaseListeners::Instance()->SetAuditLogFetchStarted();
  // The number is copied now and compared when the reply comes. A page asked for under 1 and
  // answered under 2 is dropped; otherwise the former guild's entries and page key would end up in
  // the new log.
  const int generation = auditGeneration_;
  const auto late = [this, generation] { return generation != auditGeneration_; };
  PelmoraCloudMethods::FetchAuditLog(nextPageKey_,
                                     {this,
                                      [this, late](const AuditLog& page) {
                                        if (!late()) AddAuditLog(&page);
                                      }},
                                     {this, [this, late] {
                                        if (!late()) AddAuditLog(nullptr);
                                      }});
}

void GuildSettings::AddAuditLog(const AuditLog* page) {
  requestOpen_ = false;
  set_auditLoading(false);
  if (!page) {
    // A failure ends the paging until the guild changes. It is shown as a failure only when the
    // log is empty; rows already read stay as they are.
    endFetching_ = true;
    set_auditFailed(auditRows_->count() == 0);
    return;
  }
  nextPageKey_ = page->NextPageKey;
  // Past the end the server answers with no entries; the log then holds all there is.
  if (page->Data.empty()) endFetching_ = true;
  // Walked backwards to keep the newest on top: a page of entries 1, 2, 3 is appended as 3, 2, 1,
  // below the pages read before.
  for (auto entry = page->Data.rbegin(); entry != page->Data.rend(); ++entry) {
    auto* row = Add<AuditLogElement>();
    row->Init(*entry);
    auditRows_->Append(row);
  }
  // On show, the guard stays for another second, so a list still resting at its end doesn't ask
  // for page after page. Hidden, no routine could clear it later, so it is cleared now.
  if (activeInHierarchy()) {
    Start(ClearFetchingAfterPause());
  } else {
    startFetching_ = false;
  }
}

Routine GuildSettings::ClearFetchingAfterPause() {
  co_await Seconds(kFetchPause);
  startFetching_ = false;
}

void GuildSettings::AddLastAuditLog(const AuditLogData& entry) {
  // Until the panel has shown for the current guild, the rows are not that guild's log. The entry
  // is left out then, and the log is read when the panel is next enabled.
  if (auditGuildId_ != PelmoraPlayer::Stats().GuildId) return;
  auto* row = Add<AuditLogElement>();
  row->Init(entry);
  auditRows_->Insert(0, row);
}

void GuildSettings::AuditScrolled(double position) {
  // The position falls towards 0 at the end: 0.04 asks for the next page, 0.06 doesn't.
  if (position <= kCallFetchThreshold && !endFetching_) FetchAuditLog();
}

void GuildSettings::RequestsScrolled(double position) {
  requestsPosition_ = position;
  lastRequestsScroll_ = Clock::RealTime();
  // Each scroll event only notes its position and time; a single routine waits for them to stop,
  // however many come.
  if (!settle_ && activeInHierarchy()) settle_ = Start(SettleRequestsScroll());
}

Routine GuildSettings::SettleRequestsScroll() {
  // Each new event moves the deadline. Events at 10.0 and 10.2 seconds settle on the first frame
  // from 10.45 on, and the position judged is the last one.
  while (Clock::RealTime() - lastRequestsScroll_ < kRequestsScrollSettleSeconds) {
    co_await NextFrame();
  }
  // Cleared before loading, so that a scroll after this point can start a new wait.
  settle_ = {};
  if (requestsPosition_ <= kRequestsFetchThreshold) {
    DatabaseListeners::Instance()->LoadMoreGuildRequests();
  }
}

void GuildSettings::RequestsShort() {
  auto* hub = DatabaseListeners::Instance();
  // Rows that don't fill the list leave nothing to scroll, so RequestsScrolled can't be relied on
  // to bring the next ones.
  if (activeInHierarchy() && hub->HasMoreGuildRequests()) hub->LoadMoreGuildRequests();
}

// Rows are matched by user id. With rows for A and B and a list of B and C, A is destroyed, B
// keeps its row untouched and C is appended at the end, wherever it stands in the list. A user
// listed twice gets one row, from the first entry.
template <class Row>
void GuildSettings::Reconcile(const std::vector<const GuildRequestData*>& list, ObjectList& rows,
                              std::map<QString, Row*>& byUser) {
  std::set<QString> ids;
  for (const GuildRequestData* entry : list) ids.insert(entry->GuildPlayerActionData_.UserId);
  for (auto row = byUser.begin(); row != byUser.end();) {
    if (ids.contains(row->first)) {
      ++row;
      continue;
    }
    rows.Remove(row->second);
    row->second->Destroy();
    // Erasing ends the iterator's life, so the loop goes on from the one that erase returns.
    row = byUser.erase(row);
  }
  for (const GuildRequestData* entry : list) {
    const QString& userId = entry->GuildPlayerActionData_.UserId;
    if (byUser.contains(userId)) continue;
    auto* row = Add<Row>();
    row->Init(*entry);
    rows.Append(row);
    byUser[userId] = row;
  }
}

void GuildSettings::FetchRequests(const GuildRequests* requests) {
  // These point into the record and hold only during this call; the rows copy what they need in
  // Init.
  std::vector<const GuildRequestData*> joins, invites;
  if (requests) {
    for (const GuildRequestData& entry : requests->Data) {
      (entry.IsRequest ? joins : invites).push_back(&entry);
    }
  }
  const bool any = !joins.empty() || !invites.empty();
  set_noRequests(!any);
  // Raised only on a change, unlike JoinRequestsPending below, which is raised for each record.
  // With only invitations sent, this one is true and that one false.
  if (any != requestsIndicator()) {
    set_requestsIndicator(any);
    RequestsIndicatorChanged.Raise(any);
  }
  // Without a record both lists are empty, which removes all the rows.
  Reconcile(joins, *requestRows_, requestElements_);
  Reconcile(invites, *inviteRows_, inviteElements_);
  // The plus tells that the number covers only what has been loaded: 20 requests with more to come
  // read as 20+. The count of invitations goes without it.
  const QString more = DatabaseListeners::Instance()->HasMoreGuildRequests() ? "+" : "";
  const QString joinCount = QString::number(joins.size()) + more;
  const QString inviteCount = QString::number(invites.size());
  // The Arabic in reading order: the count closes the heading.
  set_pendingRequestsTexts(
      {QString("Pending Requests (%1)").arg(joinCount),
       FixRtlLetters(QString("طلبات قيد الانتظار (%1)").arg(IsolateNumber(joinCount)))});
  set_pendingInvitesTexts(
      {QString("Invites Sent (%1)").arg(inviteCount),
       FixRtlLetters(QString("الدعوات المرسلة (%1)").arg(IsolateNumber(inviteCount)))});
  // The leader's notice tells of join requests only: invitations wait for other players.
  JoinRequestsPending.Raise(!joins.empty());
}
