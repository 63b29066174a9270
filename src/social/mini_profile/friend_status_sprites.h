#pragma once

#include <memory>

#include "base/social/player_mini_profile.h"
#include "engine/component.h"
#include "engine/view_state.h"

// The friend button of the player's popup: one icon for each way that the two players stand, and
// the action that goes with it (add, unfriend after a question, accept a request). For a bot's
// made-up profile it only pretends, and the seat remembers it for the rest of the match.
class FriendStatusSprites : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player's popup")
  // A `FriendStatus`: which of the four icons shows.
  VIEW_STATE(int, state)
  VIEW_STATE(QString, ButtonCaption)
  VIEW_STATE(bool, interactable, true)

 public:
  // Shows how the local player stands with the record's player, and acts on that record: a
  // successful action changes its status.
  void UpdateState(std::shared_ptr<PlayerMiniProfile> record);
  void UpdateFakeProfile(int status, int playerIndex);

  Q_INVOKABLE void Tap();

 private:
  void ShowState(FriendStatus status, const QString& captionKey);
  void Add(std::shared_ptr<PlayerMiniProfile> record);
  void Remove(std::shared_ptr<PlayerMiniProfile> record);
  void Accept(std::shared_ptr<PlayerMiniProfile> record);
  // Whether a reply still concerns the player on show.
  bool Shows(const std::shared_ptr<PlayerMiniProfile>& record) const;

  std::function<void()> onTap_;
  std::weak_ptr<PlayerMiniProfile> shown_;
};

// Whether the shown player is offline, online or in a room, in words and in a colour.
class OnlineBadge : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player's popup")
  VIEW_STATE(QString, StatusText)
  VIEW_STATE(QColor, color)

 public:
  OnlineBadge() { UpdateStatus(SocialNetwork::PlayerState::Offline); }
  void UpdateStatus(SocialNetwork::PlayerState status);
};
