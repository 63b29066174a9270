#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "framework/text/localized_string.h"

// The app's texts by key, from the files `content/text/*.json`: {"Key": ["English", "Arabic"]}.
// A key that has no row is logged and stands in for its own text.
class Translation {
 public:
  static QString Get(const QString& key);
  static QString GetRaw(const QString& key) { return Get(key); }
  static LocalizedString GetLocalized(const QString& key);
  static bool Has(const QString& key);

  // The keys that were asked for in vain since the last call, sorted.
  static QStringList TakeMissingKeys();

  // Reads the files of `folder` in the order of their names; the first row of a key wins.
  explicit Translation(const QString& folder);
  static const Translation& Instance();

  QHash<QString, LocalizedString> LocalizedWords;
};
