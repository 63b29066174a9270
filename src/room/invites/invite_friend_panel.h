#pragma once

#include "framework/panels/level_three_panel.h"

// The friends who are online, each with a button that invites them into the friendly room that
// the player sits in: from the waiting room, or from the match.
class InviteFriendPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  // Each {userId, avatarUrl, name, coins, level, interactable}.
  VIEW_STATE(QVariantList, friends)
  VIEW_STATE(bool, loading)

 public:
  // The friends and their presence are asked for first, so that a friend who went offline or is
  // busy is not listed, and one who was just added is.
  void Show();

  Q_INVOKABLE void Invite(int row);

 private:
  void Fill();
};
