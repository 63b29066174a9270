#pragma once

#include <map>

#include "base/social/player_mini_profile.h"

// The local player's own mini-profile node.
struct UserMiniProfile {
  QString UserId = "----";
  QString PlayerId;
  QString AvatarUrl;
  QString DisplayName;
  QString BioStatus;
  int SelectedLanguage = 0;
  bool EnableDebugLogging = false;
  bool EnableDebugFeatures = false;
  QString RoomName;
  int SegmentId = 0;
  QString BestFriend;                          // A user id.
  std::optional<UserInfo> BestFriendUserInfo;  // Fetched after the profile has loaded.

  QString ToString() const;

  RECORD(UserMiniProfile, UserId, PlayerId, AvatarUrl, DisplayName, BioStatus, SelectedLanguage,
         EnableDebugLogging, EnableDebugFeatures, RoomName, SegmentId, BestFriend,
         BestFriendUserInfo)
};

struct FriendsList {
  std::vector<QString> Friends;  // User ids.

  QString ToString() const;

  RECORD(FriendsList, Friends)
};

struct FriendRequests {
  struct Request {
    QString UserId;
    JDateTime DateCreated;
    RECORD(Request, UserId, DateCreated)
  };

  std::vector<Request> Requests;

  QString ToString() const;

  RECORD(FriendRequests, Requests)
};

// The social side of the local player's profile.
struct ProfileData {
  UserMiniProfile MiniProfile;
  ::FriendsList FriendsList;
  std::map<QString, QString> BlockList;  // From user id to the name it was blocked under.

  QString ToString() const;

  RECORD(ProfileData, MiniProfile, FriendsList, BlockList)
};
