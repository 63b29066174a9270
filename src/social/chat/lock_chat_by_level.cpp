/*
 * Holds the lock over a chat entry: both texts are written once at construction from the level
 * known then, while Refresh renews only the locked flag.
 */
#include "social/chat/lock_chat_by_level.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"

LockChatByLevel::LockChatByLevel(QObject* parent) : QObject(parent) {
  const QString level = QString::number(UnlockLevel());
  set_englishText(QString("Unlock chat at level %1").arg(level));
  set_arabicText(QString::fromUtf8("تفتح المحادثة عند المستوى %1").arg(level));
  Refresh();
}

int LockChatByLevel::UnlockLevel() {
  const auto catalogue = Catalogue::Current;
  // Without a catalogue the level reads as 0.
  return catalogue ? catalogue->UnlockLevels.Chat : 0;
}

void LockChatByLevel::Refresh() { set_locked(LocalPlayer::IsLockedBelow(UnlockLevel())); }
