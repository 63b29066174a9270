#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

struct MissionData;

// How a mission reads, in the season pass and in a guild alike.
struct MissionTexts {
  // The row's title of a mission's criterion, English and Arabic; empty for one it cannot name.
  static QStringList CriteriaDescription(const QString& criterion, int cardValue);
  // What a `MissionRow` shows of a mission with this much progress.
  static QVariantMap RowOf(const MissionData& mission, int progress);
  // A card's name as a mission or the challenge says it, English and Arabic; empty for no card.
  // A challenge's title names many of the card.
  static QStringList CardName(int cardValue, bool plural = false);
};
