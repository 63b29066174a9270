#pragma once

#include <QString>

// Small values that survive a restart, in "settings.json" of the data folder. Changes are written
// at the end of their frame. A value of another type reads as absent. A damaged file is reported
// and set aside as "settings.damaged-N.json".
class StoredSettings {
 public:
  static int GetInt(const QString& key, int fallback = 0);
  static double GetFloat(const QString& key, double fallback = 0);
  static QString GetString(const QString& key, const QString& fallback = {});
  static bool HasKey(const QString& key);

  static void SetInt(const QString& key, int value);
  static void SetFloat(const QString& key, double value);
  static void SetString(const QString& key, const QString& value);
  static void DeleteKey(const QString& key);
  static void DeleteAll();

  // Writes now, if anything changed.
  static void Save();
  // Saves and forgets; the next use reads the file again.
  static void Close();
};
