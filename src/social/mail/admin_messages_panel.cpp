/*
 * Gathers notices from the player's own node and the shared one, then lists the active ones as
 * pooled rows. Both requests of a fetch carry its number, and the rows are built only when both
 * have answered. A tap on a row comes back through `ShowMessage`, which stores the read mark,
 * raises the new unread count and deletes the player's copy.
 */
#include "social/mail/admin_messages_panel.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"

namespace {

constexpr int kLocations = 2;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "AdminMessagesPanel");
  return logger;
}

QString OwnNode() { return PelmoraPlayer::LocalPlayerDataPath() + "AdminMessages"; }

}  // namespace

AdminMessagesPanel::AdminMessagesPanel()
    : pool_(new ObjectPooler<AdminMessageEntry>(this, kPrepared)) {
  entries_ = pool_;
}

void AdminMessagesPanel::Show() {
  // Without this, a second call would register another back handler for the same panel.
  if (IsShowing()) return;
  BackManager::RegisterBack(Bind([this] { Hide(); }));
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
}

void AdminMessagesPanel::OnStart() { FetchMessages(); }

void AdminMessagesPanel::FetchMessages() {
  loadedMessages_.clear();
  fetchedLocations_ = 0;
  // If fetch 1 fails and a retry starts fetch 2, a late answer still carrying 1 no longer matches
  // and is dropped.
  const int fetch = ++fetch_;
  set_loading(true);
  set_failed(false);
  for (const QString& location : {OwnNode(), QString("AdminMessages")}) {
    FirebaseDatabaseClient::GetRawDataFromLocation(
        {location}, {this, [this, fetch](const QString& text) { Loaded(fetch, text); }},
        {this, [this, fetch] { Faulted(fetch); }}, {.transport = DatabaseTransport::Rest});
  }
}

void AdminMessagesPanel::Loaded(int fetch, const QString& text) {
  if (fetch != fetch_) return;
  int skipped = 0;
  std::vector<AdminMessage> messages = ReadAdminMessages(text, &skipped);
  Logger().Log(QString("[FetchMessages]:: Data loaded successfully, child count = %1")
                   .arg(messages.size() + skipped));
  if (skipped > 0) Logger().LogError(QString("[FetchMessages]:: %1 unreadable").arg(skipped));
  for (AdminMessage& message : messages) loadedMessages_.push_back(std::move(message));
  // Needs both answers, so when one location fails the other brings the count only to 1 and the
  // panel stays in its failed state.
  if (++fetchedLocations_ >= kLocations) PopulateThenShow();
}

void AdminMessagesPanel::Faulted(int fetch) {
  if (fetch != fetch_) return;
  Logger().LogError("[FetchMessages]:: Request is faulted.");
  set_loading(false);
  set_failed(true);
}

void AdminMessagesPanel::PopulateThenShow() {
  // Rows from an earlier fetch go back to the pool first, or a retry would list them twice.
  pool_->ResetAllPooledObjects();
  for (const AdminMessage& message : loadedMessages_) {
    if (!message.IsActive()) continue;
    pool_->GetObject()->Set(message.Id, message.Title,
                            [this](const QString& id) { ShowMessage(id); });
  }
  set_loading(false);
  CountUnread();
}

void AdminMessagesPanel::CountUnread() {
  const auto rows = pool_->GetAllActive();
  UnreadCountChanged.Raise(
      int(std::count_if(rows.begin(), rows.end(), [](auto* row) { return !row->Read(); })));
}

void AdminMessagesPanel::ShowMessage(const QString& messageId) {
  const auto known =
      std::find_if(loadedMessages_.begin(), loadedMessages_.end(),
                   [&](const AdminMessage& message) { return message.Id == messageId; });
  if (known == loadedMessages_.end()) return;
  MarkAdminMessageRead(messageId);
  CountUnread();
  // Writing null deletes the value in Firebase. A notice from the shared node is not removed
  // there, so the local mark alone keeps it from being listed again.
  FirebaseDatabaseClient::SetValue(OwnNode() + '/' + messageId, nullptr, {}, {});
}
