#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/record.h"

// The kinds of cosmetic that shards buy.
enum class ShardType { Battlegrounds, Cardbacks, Characters, Gifts, Marbles, Frames };

// What every cosmetic has. Its id is its kind's name, "_" and the rest: "Battleground_Normal_0".
struct Stats {
  enum class Type {
    Battleground,
    Cardback,
    Character,
    Marble,
    Gift,
    Bundle,
    Bubble,
    FontColor,
    Frame,
  };

  QString Id;
  std::vector<QString> Names = std::vector<QString>(2);  // English, Arabic.
  int index = 0;                                         // Within its kind.
  bool isBehind = false;  // Its preview effect plays behind its picture.

  static QString NameOf(Type kind);
  static std::optional<Type> KindOf(const QString& id,
                                    Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

  RECORD(Stats, Id, Names, index, isBehind)
};

// A frame's id has at least three parts, and the third says whether the frame has levels.
bool IsFrameId(const QString& id);
bool IsLeveledFrameId(const QString& id);
