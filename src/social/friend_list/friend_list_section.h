#pragma once

#include <vector>

#include "engine/callback.h"
#include "engine/instance.h"
#include "framework/library/object_pooler.h"
#include "social/friend_list/friend_element.h"

// The player's friends as the friends tab lists them, online ones first, and the client's one
// cache of their profiles (`KnownFriends::FriendList`) that the invitation screens read. It lives
// with the menu scene: the list is fetched as the menu starts, and rows are made and moved
// whether the tab is shown or not. Rows are reconciled by user id, so a friend has one row.
class FriendListSection : public Component, public Instancer<FriendListSection> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(PoolRows, rows)
  VIEW_STATE(int, onlineCount)
  VIEW_STATE(int, offlineCount)
  VIEW_STATE(bool, NoFriends)
  // Until the first fetch has been answered.
  VIEW_STATE(bool, loading, true)
  // The last fetch failed; the rows are those of the one before.
  VIEW_STATE(bool, failed)

 public:
  FriendListSection();

  Q_INVOKABLE void FetchFriendList();
  void UpdateFriendList();
  // Every 10 s while the tab is shown: the list again when the count of friends has changed
  // since, then the presence.
  void RefreshFriendsTab();
  void RefreshFriendList(VoidCallback onDone = {});
  // The presence of the cache only, for the screens that list online friends.
  static void RefreshFriendListOnline(VoidCallback onDone = {});
  // The same, after the list itself where the count of friends differs from the cache's, as
  // after a request was accepted or before the Friends tab was ever opened.
  static void RefreshKnownFriends(VoidCallback onDone);

  // A friend added on this screen, as when a request is accepted.
  void AddNewFriend(const PlayerMiniProfile& profile);
  FriendElement* RowOf(const QString& userId) const;
  int oldFriendsCount() const { return oldFriendsCount_; }

  static constexpr auto kFetchFailed = "[ProfilePanel]: Failed to fetch friend list.";

 private:
  void OnStart() override { FetchFriendList(); }
  // One row a frame, then the counts.
  Routine GenerateFriendList(std::vector<QString> userIds);
  void CreateNewFriendListitngElement(const PlayerMiniProfile& profile, bool newFriend);
  void Reconcile(const std::vector<PlayerMiniProfile>& friends);
  void Forget(const QString& userId);
  void Place(FriendElement* row);
  void ShowEmptyState();
  void ShowCounts();

  ObjectPooler<FriendElement>* pool_;
  int oldFriendsCount_ = 0;
  // A later fetch makes an earlier one's answer moot.
  int fetch_ = 0;
  // Each full fetch makes the rows anew.
  int generation_ = 0;
};
