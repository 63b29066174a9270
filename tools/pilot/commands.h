#pragma once

#include "tools/pilot/pilot.h"

// A command of pelmora-pilot. Define one at namespace scope, in any file of this folder.
class PilotCommand {
 public:
  // Gets the rest of the line. Returns the answer's JSON, or null for a bare "ok".
  using Handler = Json (*)(Pilot& pilot, const QString& arguments);

  PilotCommand(const char* name, Handler handler);

  // Carries out one line, and gives the line to answer with: "ok [JSON]" or "error REASON".
  static QString Run(Pilot& pilot, const QString& line);
};
