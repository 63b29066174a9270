#pragma once

#include "cloud/request_records.h"
#include "engine/instance.h"

// Counts what the local player does in this match, for the end screen and the result call.
class StatsManager : public Component, public Instancer<StatsManager> {
  Q_OBJECT

 public:
  ::GameStats GameStats;

 private:
  void OnCreate() override;
};
