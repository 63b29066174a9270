#pragma once

#include "engine/component.h"

// Finds out how the database can be reached from this network, by trying the kit's socket and REST
// side by side. Each that answers is opened to the database client for the rest of the run.
class TransportProbe : public Component {
  Q_OBJECT

 public:
  // Succeeds with the first answer, and fails after three seconds without one. The reads go on, so
  // a success may still follow the failure.
  void CheckFirebaseDatabaseFetchMethod(VoidCallback successCallback, VoidCallback failureCallback);

 private:
  void Pass();

  VoidCallback onPassed_;
  RoutineHandle deadline_;
};
