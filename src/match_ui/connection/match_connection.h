#pragma once

#include "engine/component.h"
#include "match_ui/connection/reconnect_panel.h"

// What the match screen does when the room is lost, or when the player lets too many turns run out.
class MatchConnection : public Component {
  Q_OBJECT

 public:
  MatchConnection() : panel_(Add<ReconnectPanel>()) {}

  const ReconnectPanel& panel() const { return *panel_; }

  void ShowNoConnectionPopup();
  void Reconnect();
  void DisconnectWhenInactive();

 private:
  void OnCreate() override;

  Routine CountDown();
  void OnRejoinFailed();
  void Leave();
  void LogGameDisconnect();
  void LogGameReconnect(bool isReseat, bool joinedMidGame);

  ReconnectPanel* panel_;
  RoutineHandle countdown_;
  // In real time. The window stays open over failed attempts, until the table is back in step.
  std::optional<double> firstDisconnectTime_;
  int timesTryingToReconnect_ = 0;
  std::optional<double> loggedDisconnectTime_;
  bool returnedUnseated_ = false;
};
