#pragma once

// Include it from .cpp files only, as it brings the record codec.

#include <QDebug>

#include "engine/files.h"
#include "engine/json.h"

// The record that lies beside the pictures as `art/<name>.json`, such as a rig or a particle
// effect. Nothing, with a warning, when it is missing or damaged.
template <class T>
std::optional<T> ReadArtData(const QString& name) {
  QString error = "no such file";
  const auto bytes = ReadFile(Content::Path("art/" + name + ".json"));
  auto data = bytes ? FromJsonText<T>(*bytes, &error) : std::nullopt;
  if (!data) qWarning().noquote() << "Cannot read" << name + ":" << error;
  return data;
}

// The same, read once for all who hold it at the same time.
template <class T>
std::shared_ptr<const T> ShareArtData(const QString& name) {
  static std::map<QString, std::weak_ptr<const T>> in_use;
  std::shared_ptr<const T> shared = in_use[name].lock();
  if (shared || name.isEmpty()) return shared;
  if (auto data = ReadArtData<T>(name)) shared = std::make_shared<const T>(std::move(*data));
  in_use[name] = shared;
  return shared;
}
