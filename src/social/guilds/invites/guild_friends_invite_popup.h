#pragma once

#include "base/social/guild_records.h"
#include "base/social/player_mini_profile.h"
#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// A friend whom the guild's leader may invite: an invite button, "pending" once invited, or an
// accept button when the friend has asked to join.
class GuildFriendInviteElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The invite popup adds it")
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, PlayerId)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(bool, HasSeasonPass)
  VIEW_STATE(QString, Name)
  VIEW_STATE(bool, invite)
  VIEW_STATE(bool, pending)
  VIEW_STATE(bool, accept)
  // Left out by the search.
  VIEW_STATE(bool, filtered)

 public:
  enum class State { Invite, Pending, Accept };
  void Init(const PlayerMiniProfile& profile);
  // The state as the guild's own requests node tells it.
  void ReinitButtons(const GuildRequests* requests);
  const PlayerMiniProfile& Profile() const { return profile_; }

  Q_INVOKABLE void Invite();
  Q_INVOKABLE void Accept();
  Q_INVOKABLE void ShowProfile();

 private:
  void SetState(State state);
  PlayerMiniProfile profile_;
};

// The leader's popup of friends to invite to the guild, those already in it left out.
class GuildFriendsInvitePopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, friends)
  VIEW_STATE(bool, noFriends, true)
  VIEW_PART(InputField, searchInputField)

 public:
  GuildFriendsInvitePopup();
  // Rows afresh from the friend list, then the popup opens with its back step.
  void Show();
  static void ShowInvites();
  void Reinit(const GuildRequests* requests);
  // A plain, case-sensitive part of the name or the player id; empty shows every row.
  void Search(const QString& text);
};
