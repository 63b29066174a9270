#pragma once

#include "framework/library/object_pooler.h"
#include "framework/panels/level_three_panel.h"
#include "social/blocks/blocked_player_entry.h"

// The players whom this player has blocked, each with a button to unblock them. The rows follow
// the loaded block list whenever it changes, shown or not; opening the popup also reads the list
// again from the server.
class BlockList : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(PoolRows, EntriesParent)
  VIEW_STATE(bool, NoEntries, true)
  // A read is on its way.
  VIEW_STATE(bool, loading)
  // The last read failed; the rows are those that were loaded before it.
  VIEW_STATE(bool, failed)

 public:
  static constexpr int kPrepared = 15;

  BlockList();

  // From the settings page; back, the close button and a tap beside it close it again.
  void Show();
  void RefreshBlockList();
  void Unblock(const QString& userId);

  Q_INVOKABLE void Retry() { Fetch(); }

 private:
  void OnCreate() override;
  // The menu scene's start loads the list once, so that blocked players are known everywhere.
  void OnStart() override;
  void Fetch();

  ObjectPooler<BlockedPlayerEntry>* pool_;
  // A later read makes the answer of an earlier one moot.
  int fetch_ = 0;
};
