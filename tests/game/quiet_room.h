#pragma once

#include <QString>
#include <vector>

#include "game/match_room.h"

// A room without a connection or a state that holds the match on the table, or not; a test says
// where the local player stands in it.
class QuietRoom : public MatchRoom {
 public:
  const PelmoraColyseus::RoomState* State() const override { return nullptr; }
  QString SessionId() const override { return {}; }
  void Send(const QString&) override {}
  void SendPlayerAction(int, const std::vector<int>&, int) override {}
  void OnDisconnected() override {}
  void OnReconnected(bool) override {}
  bool HoldsMatch() const override { return holds; }

  bool holds = true;
};
