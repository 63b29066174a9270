#pragma once

#include "base/social/player_mini_profile.h"

// What a friend is doing just now.
struct FriendStates {
  QString UserId;
  SocialNetwork::PlayerState State = SocialNetwork::PlayerState::Offline;
  qint64 Coins = 0;
  bool Blocked = false;
  RECORD(FriendStates, UserId, State, Coins, Blocked)
};

struct FriendsStates {
  std::vector<FriendStates> Friends;
  RECORD(FriendsStates, Friends)
};

// The local player's friends, as the friends list last fetched them.
struct KnownFriends {
  static inline std::vector<PlayerMiniProfile> FriendList;
};
