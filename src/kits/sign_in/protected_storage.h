#pragma once

#include <QString>

// The phone's keystore. On the desktop each secret is a file that only its owner can read, in
// "protected" of the data folder, apart from the stored settings.
class ProtectedStorage {
 public:
  // Empty when there is none.
  static QString Get(const QString& key);
  static bool Set(const QString& key, const QString& secret);
  static void Delete(const QString& key);
};
