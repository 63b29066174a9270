#pragma once

#include <QByteArray>

#include "kits/kit_result.h"

// The file storage. Requests are made as the signed-in user, if there is one.
class StorageKit : public QObject {
 public:
  // Faults for a file of more than `max_bytes`.
  virtual void Download(const QString& path, qint64 max_bytes, KitCallback<QByteArray> done) = 0;
  // Completes with the path of the stored file.
  virtual void Upload(const QString& path, const QByteArray& bytes, KitCallback<QString> done) = 0;
};
