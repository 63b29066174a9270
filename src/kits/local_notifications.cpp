/*
 * Runs one routine per scheduled notification, which waits for the due time and then writes a
 * journal line. CancelAll stops the routines and clears the badge, but leaves lines already
 * written.
 */
#include "kits/local_notifications.h"

#include "engine/clock.h"
#include "kits/journal.h"

namespace {

constexpr auto kJournal = "notifications.jsonl";

}  // namespace

void LocalNotifications::Schedule(const LocalNotification& notification) {
  Start(Deliver(notification));
}

void LocalNotifications::CancelAll() {
  StopRoutines();
  badge_ = 0;
}

void LocalNotifications::OpenSettings() {
  AppendToJournal(kJournal, {{"settings_opened", ToJson(channel_.id)}});
}

// Taken by value, since the routine outlives the call that started it.
Routine LocalNotifications::Deliver(LocalNotification notification) {
  co_await Until([due = notification.due_unix_ms] { return Clock::UnixMs() >= due; });
  // Checked when due, not when scheduled, so a later change of the permission counts.
  if (permission != Permission::Granted) co_return;
  if (channel_.badge) badge_ = notification.badge;
  AppendToJournal(kJournal, {{"channel", ToJson(channel_.name)},
                             {"group", ToJson(notification.group)},
                             {"title", ToJson(notification.title)},
                             {"text", ToJson(notification.text)}});
}
