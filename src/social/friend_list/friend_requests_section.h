#pragma once

#include "framework/library/object_pooler.h"
#include "social/friend_list/friend_element.h"

// The friend requests that wait for the player, each with its accept and reject buttons. The rows
// are made again whenever the tab opens and whenever the waiting requests change while it is shown.
class FriendRequestsSection : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The friends tab adds it")
  VIEW_PART(PoolRows, rows)
  VIEW_STATE(bool, NoRequests, true)

 public:
  FriendRequestsSection();

  void GenerateRequests();

 private:
  void OnCreate() override;
  Routine Generate();

  ObjectPooler<FriendElement>* pool_;
};
