#pragma once

#include "framework/library/object_pooler.h"
#include "framework/panels/level_three_panel.h"
#include "social/mail/admin_message.h"
#include "social/mail/admin_message_entry.h"

// The operators' notices for this app version that this device has not read: those for this
// player and those for everybody, read once when the panel first starts.
class AdminMessagesPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(PoolRows, entries)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, failed)

 public:
  static constexpr int kPrepared = 10;

  AdminMessagesPanel();

  // Back, the close button and a tap beside it close it again.
  void Show();
  void FetchMessages();
  void PopulateThenShow();
  // Marks it read here and removes the player's own copy; an unknown id does nothing.
  void ShowMessage(const QString& messageId);
  void HideMessage() {}

  Q_INVOKABLE void Retry() { FetchMessages(); }

  // The notices listed and not yet tapped, after every change.
  static inline Event<int> UnreadCountChanged;

 private:
  void OnStart() override;
  void Loaded(int fetch, const QString& text);
  void Faulted(int fetch);
  void CountUnread();

  ObjectPooler<AdminMessageEntry>* pool_;
  std::vector<AdminMessage> loadedMessages_;
  int fetchedLocations_ = 0;
  // A later fetch makes the answers of an earlier one moot.
  int fetch_ = 0;
};
