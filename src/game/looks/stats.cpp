/*
 * Translates between a cosmetic's kind and the name that begins its id, through one shared list of
 * names.
 */
#include "game/looks/stats.h"

#include <QStringList>

namespace {

// Must keep the order of `Stats::Type`: both directions cast between a position here and the enum.
const QStringList& KindNames() {
  static const QStringList names = {"Battleground", "Cardback", "Character", "Marble", "Gift",
                                    "Bundle",       "Bubble",   "FontColor", "Frame"};
  return names;
}

}  // namespace

QString Stats::NameOf(Type kind) { return KindNames().value(static_cast<int>(kind)); }

std::optional<Stats::Type> Stats::KindOf(const QString& id, Qt::CaseSensitivity sensitivity) {
  const QString word = id.section('_', 0, 0);
  for (int kind = 0; kind < KindNames().size(); ++kind) {
    if (word.compare(KindNames()[kind], sensitivity) == 0) return static_cast<Type>(kind);
  }
  return std::nullopt;
}

bool IsFrameId(const QString& id) {
  // Two underscores make three parts, so "Frame_3_Leveled" passes and "Frame_3" does not.
  return Stats::KindOf(id, Qt::CaseInsensitive) == Stats::Type::Frame && id.count('_') >= 2;
}

bool IsLeveledFrameId(const QString& id) {
  return IsFrameId(id) && id.section('_', 2, 2) == "Leveled";
}
