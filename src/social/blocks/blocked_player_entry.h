#pragma once

#include "engine/view_state.h"
#include "framework/library/object_pooler.h"

// One blocked player in the block list: the picture, the name they were blocked under, and the
// buttons to unblock them and to see their profile.
class BlockedPlayerEntry : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The block list adds it")
  VIEW_STATE(QString, UserId)
  VIEW_STATE(QString, DisplayName)
  // Empty until the player's profile has been read; the picture shows the default meanwhile.
  VIEW_STATE(QString, AvatarUrl)

 public:
  using OnUnblock = std::function<void(const QString&)>;

  void Set(const QString& userId, const QString& displayName, OnUnblock onUnblock);

  Q_INVOKABLE void UnblockButton();
  Q_INVOKABLE void ProfileButton();

 private:
  OnUnblock onUnblock_;
};
