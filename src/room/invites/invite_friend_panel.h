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
  // In a match the friends' presence is asked for first; in the waiting room it is fresh.
  void Show(bool inMatch);

  Q_INVOKABLE void Invite(int row);

 private:
  void Fill();
};
