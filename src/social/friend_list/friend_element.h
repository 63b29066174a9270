#pragma once

#include <functional>

#include "base/social/player_mini_profile.h"
#include "framework/library/object_pooler.h"

// One player in the friends tab: a friend with a presence badge, a request waiting for an answer
// with its accept and reject buttons, or the player that a search found with a button to ask them
// to be friends. Rows are pooled, so every filling sets all that the row shows.
class FriendElement : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The friends tab adds it")

 public:
  enum class Kind { Friend, Request, Result };
  Q_ENUM(Kind)

 private:
  VIEW_STATE(Kind, kind, Kind::Friend)
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, PlayerId)
  VIEW_STATE(QString, Name)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(bool, HasSeasonPass)
  VIEW_STATE(QString, RequestId)
  VIEW_STATE(bool, IsOnline)
  VIEW_STATE(int, State)
  VIEW_STATE(bool, StatusBadgeShown, true)
  // The spinner, while an answer or a request is on its way.
  VIEW_STATE(bool, Loading)
  VIEW_STATE(bool, ButtonsShown, true)
  VIEW_STATE(bool, ButtonsInteractable, true)
  // The search's result, once it was asked to be friends.

 public:
  // What the row does once its request was accepted: the friends list gains the sender.
  using OnAccepted = std::function<void(const PlayerMiniProfile&)>;

  void SetFriendElement(const QString& displayName, const PlayerMiniProfile& profile,
                        const QString& requestId, Kind kind);
  void SetIsOnline(SocialNetwork::PlayerState state);
  void HideStatusBadge() { set_StatusBadgeShown(false); }
  const PlayerMiniProfile& profile() const { return profile_; }

  OnAccepted onAccepted;

  Q_INVOKABLE void AcceptButton();
  Q_INVOKABLE void RemoveButton();
  Q_INVOKABLE void ProfileButton();
  Q_INVOKABLE void SendGiftButton();

  // The toast once `displayName`'s request is accepted: the first word of the name only.
  static QString AcceptedText(const QString& displayName, bool arabic);

 private:
  void SetBusy(bool busy);
  // The answer belongs to the request that the row showed when it was sent.
  bool Shows(const QString& requestId) const { return activeSelf() && RequestId() == requestId; }
  void Befriend(const QString& requestId, const PlayerMiniProfile& sender, int friendsBefore);
  void Refused(const QString& requestId, const QString& key);

  PlayerMiniProfile profile_;
};
