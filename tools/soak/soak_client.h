#pragma once

#include "tools/pilot/remote_pilot.h"

struct MatchMode {
  bool quick = false;
  bool complex = false;
};

// One player of a soaked match: a real client process, driven as a patient person would drive it.
class SoakClient {
 public:
  SoakClient(const QString& folder, const QString& server_address);

  // Signs in as a new guest, and stops one tap short of looking for a match.
  void GetReady(MatchMode mode);
  void LookForMatch();

  // A stretch of play, in two halves so that all clients play it at once.
  void BeginAdvance(double seconds);
  void EndAdvance();
  void SendToBackground(double seconds);
  void Kill() { pilot_.Kill(); }
  bool Quit() { return pilot_.Quit(); }

  bool IsAlive() const { return pilot_.IsRunning(); }
  const std::string& uid() const { return uid_; }
  // As of the last advance. The table is null while something is under way on it.
  const Json& table() const { return status_.at("table"); }
  bool SeesResult() const { return sees_result_; }
  // Turns that left this client's table apart from the rules', as of the last advance.
  int TableDifferences() const { return status_.value("tableDifferences", 0); }

 private:
  bool Succeeds(const QString& command);

  RemotePilot pilot_;
  std::string uid_;
  Json status_ = {{"table", nullptr}};
  double background_left_ = 0;
  bool sees_result_ = false;
};
