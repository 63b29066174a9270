/*
 * Subscribes to the signed-in player's mail node and keeps the latest mail in one shared instance.
 * Each delivery is parsed and stored, then announced along with the unread count. The opened ids
 * are loaded from the stored settings at subscription, under a key that includes the user id, so
 * players on one device keep separate marks.
 */
#include "social/mail/system_mail_handler.h"

#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"

namespace {

constexpr auto kListener = "SystemMail";

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[SystemMailHandler]::");
  return logger;
}

}  // namespace

// The reference is to the handler's own field, whose content changes with the next delivery.
const std::optional<SystemMailBox>& SystemMailHandler::GetMessages() {
  InitializeSystemMailHandler();
  return Instance()->mailMessages_;
}

void SystemMailHandler::InitializeSystemMailHandler() {
  SystemMailHandler* self = Instance();
  // A player who signs in after another must not see the first one's mail.
  const QString uid = PelmoraPlayer::GetUserId();
  DatabaseListeners& listeners = *DatabaseListeners::Instance();
  if (listeners.IsSubscribed(kListener) && self->uid_ == uid) return;
  self->uid_ = uid;
  self->mailMessages_ = SystemMailBox{};
  const QStringList opened = StoredSettings::GetString(self->OpenedKey()).split(',');
  self->opened_ = QSet<QString>(opened.begin(), opened.end());
  // Splitting an empty setting gives one empty text, which must not count as an opened id.
  self->opened_.remove({});
  const auto deliver = [self](const std::optional<Json>& mail) {
    self->Deliver(mail ? JsonText(*mail) : QString());
  };
  listeners.Hold(
      kListener,
      FirebaseDatabaseClient::Subscribe<Json>(
          {PelmoraPlayer::LocalPlayerDataPath() + "SystemMail"}, {self, deliver},
          {self, [](const QString&) { Logger().LogError("Failed to get system mail"); }}));
}

void SystemMailHandler::Deliver(const QString& text) {
  if (text.isEmpty()) Logger().Log("No system mail");
  QString error;
  // Stored before the events are raised, because `UnreadCount` reads this field.
  mailMessages_ = ReadSystemMail(text, &error);
  if (!error.isEmpty()) Logger().LogError(error);
  OnMessagesUpdated.Raise(mailMessages_);
  UnreadCountChanged.Raise(UnreadCount());
}

QString SystemMailHandler::OpenedKey() const { return "SystemMailOpened_" + uid_; }

bool SystemMailHandler::IsOpened(const QString& id) { return Instance()->opened_.contains(id); }

void SystemMailHandler::MarkOpened(const QString& id) {
  SystemMailHandler* self = Instance();
  // The ids are saved joined by commas, so one containing a comma would be read back as two.
  if (id.isEmpty() || id.contains(',') || self->opened_.contains(id)) return;
  self->opened_.insert(id);
  // Only the letters still there are worth remembering.
  QStringList kept;
  for (const auto& [mailId, mail] : self->mailMessages_.value_or(SystemMailBox{})) {
    if (self->opened_.contains(mailId)) kept << mailId;
  }
  // The opened letter may have left the mail meanwhile, but its id is kept all the same. With a, b
  // and c opened and only b and c still in the mail, "b,c" is stored.
  if (!kept.contains(id)) kept << id;
  StoredSettings::SetString(self->OpenedKey(), kept.join(','));
  UnreadCountChanged.Raise(UnreadCount());
}

int SystemMailHandler::UnreadCount() {
  int unread = 0;
  for (const auto& [id, mail] : Instance()->mailMessages_.value_or(SystemMailBox{})) {
    unread += !IsOpened(id);
  }
  return unread;
}
