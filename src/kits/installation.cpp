#include "kits/installation.h"

#include <QUuid>

#include "engine/files.h"

namespace {

// Not from the engine's generator: two installations started with one seed must still differ.
QString KeptId(const QString& file_name) {
  if (!DataFolder::IsOpen()) return {};
  // Remembered, so that an id stays the same for this run even if the disk refuses it.
  static QHash<QString, QString> known;
  const QString path = DataFolder::Path(file_name);
  QString& id = known[path];
  if (id.isEmpty()) id = QString::fromUtf8(ReadFile(path).value_or(QByteArray())).trimmed();
  if (id.isEmpty()) {
    id = QUuid::createUuid().toString(QUuid::Id128);
    ReplaceFile(path, id.toUtf8());
  }
  return id;
}

}  // namespace

QString Installation::DeviceId() { return KeptId("device_id"); }

QString Installation::AnalyticsId() { return KeptId("analytics_id"); }
