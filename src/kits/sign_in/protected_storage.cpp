#include "kits/sign_in/protected_storage.h"

#include <QFile>

#include "engine/files.h"

namespace {
QString PathOf(const QString& key) { return DataFolder::Path("protected/" + key); }
}  // namespace

QString ProtectedStorage::Get(const QString& key) {
  return QString::fromUtf8(ReadFile(PathOf(key)).value_or(QByteArray()));
}

bool ProtectedStorage::Set(const QString& key, const QString& secret) {
  return ReplaceFile(PathOf(key), secret.toUtf8(), FileAccess::OwnerOnly);
}

void ProtectedStorage::Delete(const QString& key) { QFile::remove(PathOf(key)); }
