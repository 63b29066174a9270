#pragma once

#include "engine/instance.h"

class CatalogueLoader;
class TransportProbe;

// Takes the app from launch to a usable state: the backend, a way to the database, the catalogue,
// the forced-update check and the ban checks. It runs whenever the sign-in scene starts, behind the
// loading overlay, and every failure ends at the offline panel.
class StartUpChain : public Component, public InstancerPersistant<StartUpChain> {
  Q_OBJECT

 public:
  // Starts a run; the offline panel's Retry starts another.
  void InitializeGameDataDependencies();

 private:
  void OnCreate() override;
  void OnBackendReady();
  void OnDatabaseReachable();
  // Also after the launch, for every change of the catalogue.
  void OnCatalogueInForce();
  void Fail(const QString& reason);
  Routine GetLogsIfTookTooLong();

  TransportProbe* probe_ = nullptr;
  CatalogueLoader* catalogue_ = nullptr;
  RoutineHandle watchdog_;
};
