#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "engine/record.h"

// Pictures hung on a tree of bones, and the animations that move them. Rigs are content:
// content/lib/motion.py writes them. Units are the canvas's, with y down and angles clockwise.

enum class RigProperty { x, y, rotation, scaleX, scaleY, opacity };
NAMED_ENUM(RigProperty, x, y, rotation, scaleX, scaleY, opacity)

// A bone at rest. Its picture, if any, is centred on it.
struct RigPart {
  QString name;
  QString parent;  // A part that is listed earlier.
  QString picture;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
  RECORD(RigPart, name, parent, picture, x, y, rotation, scaleX, scaleY, opacity)
};

struct RigKey {
  double time = 0, value = 0;
  RECORD(RigKey, time, value)
};

// Positions and angles add to the rest pose, scales multiply it and opacity replaces it.
struct RigChannel {
  QString part;
  RigProperty property = RigProperty::x;
  bool linear = false;  // Otherwise it eases in and out of every key.
  std::vector<RigKey> keys;
  RECORD(RigChannel, part, property, linear, keys)

  double At(double time) const;
  void Apply(double time, const RigPart& rest, RigPart& posed) const;
};

struct RigEvent {
  double time = 0;
  QString name;
  double volume = 1;
  RECORD(RigEvent, time, name, volume)
};

struct RigAnimation {
  double duration = 0;
  std::vector<RigChannel> channels;
  std::vector<RigEvent> events;
  RECORD(RigAnimation, duration, channels, events)
};

struct Rig {
  std::vector<RigPart> parts;  // Back to front.
  std::map<QString, RigAnimation> animations;
  RECORD(Rig, parts, animations)

  // `name` is like a picture's: "characters/male". Empty, with a warning, if there is none.
  static std::shared_ptr<const Rig> Load(const QString& name);

  // -1 for an unknown name.
  int IndexOf(const QString& part) const;
  bool HasEvent(const QString& name) const;
};
