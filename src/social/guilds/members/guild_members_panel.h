#pragma once

#include <optional>

#include "base/social/guild_records.h"
#include "base/social/player_mini_profile.h"
#include "engine/object_list.h"
#include "framework/panels/level_two_panel.h"

// One member of the player's guild: avatar, name, place and role, a muted mark, and for the
// leader looking at another member the button to the member's actions.
class GuildMemberElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The members list adds it")
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(bool, HasSeasonPass)
  VIEW_STATE(QString, Name)
  VIEW_STATE(int, place)
  // The profile has come and the row is drawn.
  VIEW_STATE(bool, loaded)
  // The profile could not be read: the member is shown as unavailable, after everyone else.
  VIEW_STATE(bool, unavailable)
  VIEW_STATE(bool, isLeader)
  VIEW_STATE(bool, isLocal)
  VIEW_STATE(bool, muted)
  VIEW_STATE(bool, showActionButton)

 public:
  // Loads the member's profile once, and draws the row when it comes.
  void Init(const QString& userId, int place);
  // The role, the mute and the place again. Before the profile has come there is nothing to draw
  // the controls for: the place is kept for when it comes.
  void Reinit(int place);
  const std::optional<PlayerMiniProfile>& Profile() const { return profile_; }

  Q_INVOKABLE void ShowProfile();
  // The bubble of the leader's acts, beside the button.
  Q_INVOKABLE void ShowActions(const QRectF& button);
  // The overlay of the leader's acts opens its bubble for the member.
  static inline Event<const QRectF&, const PlayerMiniProfile&> ActionsAsked;
  // This row's profile could not be read.
  Event<> Unavailable;

 private:
  void Draw();
  std::optional<PlayerMiniProfile> profile_;
};

// The members of the player's guild, the leader first, following the live membership.
class GuildMembersPanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The leader first, then in the membership's order; a member who left is hidden, not removed.
  VIEW_PART(ObjectList, memberRows)
  VIEW_STATE(int, count)

 public:
  GuildMembersPanel();
  void Show(CallBack backCallback = {}) { LevelTwoPanel::Show(std::move(backCallback), false); }
  static void Open();
  void InitMembers(const GuildPlayers& members);

 private:
  GuildMemberElement* Row(const QString& userId) const;
  void MoveLast(GuildMemberElement* row);
  void Renumber();
};
