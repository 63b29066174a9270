#pragma once

#include <vector>

#include "base/social/player_mini_profile.h"
#include "engine/instance.h"

// Follows the friend requests that wait for the player, while the menu is loaded: it keeps each
// with its sender's profile for the friends tab, and posts a notice of each that opens the sender.
class FriendRequestsManager : public Component, public Instancer<FriendRequestsManager> {
  Q_OBJECT

 public:
  // At most this many waiting requests are read, blocked senders among them.
  static constexpr int kMostRequests = 11;

  // Those whose sender's profile has arrived, in the order of arrival.
  std::vector<FriendRequest> Requests;
  // The requests announced since the last change of the list.
  std::vector<QString> RequestsNotified;

  // After every change of `Requests`.
  static inline Event<> RequestsChanged;

  static QString NoticeText(const QString& displayName);

 private:
  void OnStart() override;
  // The senders' ids, in the order of the list; none for an empty list.
  void OnChanged(const std::vector<QString>& senders);
  void OnProfile(const QString& requestId, const PlayerMiniProfile& profile);

  // Each change of the list is a pass; the profiles that an earlier pass asked for are dropped.
  int pass_ = 0;
};
