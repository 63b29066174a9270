#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/record.h"

// A board theme as content/art/themes/_scene.py writes it. Places are in board units, 20 to a
// cell, from the centre of the board or of the prop's parent, with y down.

struct PropHome {
  double x = 0, y = 0, size = 1;
  RECORD(PropHome, x, y, size)
};

struct PropTemplate {
  QString name;
  QString parent;               // A prop that is listed earlier.
  std::vector<PropHome> homes;  // One for each `TableLayout::Shape`.
  double rotation = 0, scale = 1, scaleX = 1, alpha = 1;
  double radius = 0;  // Of the circle that takes taps.

  // Scripts count in the prop's local units, with y up. `local` is where it begins in those,
  // `unit` their size in board units, and `swing` the degrees it turns for a degree of shaking.
  std::vector<double> local;
  double unit = 20, swing = 1;

  QString picture;
  bool recolored = false;
  QString rig;
  // The animations that a trigger plays in turn. Any other trigger plays the one of its own name.
  std::map<QString, std::vector<QString>> triggers;
  QString effect;
  bool emitting = false;

  RECORD(PropTemplate, name, parent, homes, rotation, scale, scaleX, alpha, radius, local, unit,
         swing, picture, recolored, rig, triggers, effect, emitting)
};

struct ScriptTemplate {
  QString script;
  QString on;  // The prop that carries it, if any.
  std::map<QString, std::vector<QString>> names;
  std::map<QString, std::vector<double>> numbers;
  RECORD(ScriptTemplate, script, on, names, numbers)
};

struct ThemeTemplate {
  QString ground;
  std::vector<PropTemplate> props;  // Back to front.
  std::vector<ScriptTemplate> scripts;
  RECORD(ThemeTemplate, ground, props, scripts)
};
