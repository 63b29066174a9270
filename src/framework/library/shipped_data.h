#pragma once

#include "engine/files.h"
#include "engine/json.h"

// A file of content/data. The tests read them all, so a failure means a broken installation.
template <class T>
T ReadShippedData(const QString& name) {
  const QString path = Content::Path("data/" + name);
  QString error;
  auto data = FromJsonText<T>(ReadFile(path).value_or(QByteArray()), &error);
  if (!data) qFatal("%s is missing or damaged: %s", qPrintable(path), qPrintable(error));
  return std::move(*data);
}
