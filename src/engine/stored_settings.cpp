/*
 * Holds the settings as one JSON object in memory, loaded at the first use and written back whole.
 * Reads and changes go through Values, which does the loading, and changes also raise a flag that
 * lets Save skip needless writes. This state is shared without a lock, so it belongs to one
 * thread.
 */
#include "engine/stored_settings.h"

#include <QDebug>
#include <QFile>

#include "engine/files.h"
#include "engine/json.h"

namespace {

std::optional<Json> values;
QString file;  // Empty when the settings live in memory only.
bool changed = false;

void SetDamagedSettingsAside() {
  if (const QString aside = SetDamagedFileAside(file); !aside.isEmpty()) {
    qWarning().noquote() << "The stored settings were damaged and are set aside as" << aside;
  } else {
    qWarning().noquote() << "The stored settings are damaged; nothing will be saved to" << file;
    // From here on the settings live in memory only, so the damaged file is not overwritten.
    file.clear();
  }
}

Json& Values() {
  if (values) return *values;
  // In place before the file is looked at, so that every way out leaves a usable object.
  values.emplace(Json::object());
  file = DataFolder::IsOpen() ? DataFolder::Path("settings.json") : QString();
  if (!QFile::exists(file)) return *values;
  // Valid JSON that is not an object, such as a list, counts as damaged too, as it has no keys.
  if (auto stored = ParseJson(ReadFile(file).value_or("")); stored && stored->is_object()) {
    *values = std::move(*stored);
  } else {
    SetDamagedSettingsAside();
  }
  return *values;
}

template <class T>
T Get(const QString& key, const T& fallback) {
  const auto found = Values().find(key.toStdString());
  return found == Values().end() ? fallback : FromJson<T>(*found).value_or(fallback);
}

void Set(const QString& key, Json value) {
  Json& stored = Values()[key.toStdString()];
  // Storing 5 over 5 is no change, but an earlier unsaved change stays noted.
  changed |= stored != value;
  stored = std::move(value);
}

}  // namespace

int StoredSettings::GetInt(const QString& key, int fallback) { return Get(key, fallback); }

double StoredSettings::GetFloat(const QString& key, double fallback) { return Get(key, fallback); }

QString StoredSettings::GetString(const QString& key, const QString& fallback) {
  return Get(key, fallback);
}

bool StoredSettings::HasKey(const QString& key) { return Values().contains(key.toStdString()); }

void StoredSettings::SetInt(const QString& key, int value) { Set(key, value); }

void StoredSettings::SetFloat(const QString& key, double value) { Set(key, value); }

void StoredSettings::SetString(const QString& key, const QString& value) {
  Set(key, ToJson(value));
}

void StoredSettings::DeleteKey(const QString& key) {
  changed |= Values().erase(key.toStdString()) > 0;
}

void StoredSettings::DeleteAll() {
  changed |= !Values().empty();
  Values().clear();
}

void StoredSettings::Save() {
  // The flag is raised only after Values has run, so past this point there is an object to write.
  if (!std::exchange(changed, false) || file.isEmpty()) return;
  if (!ReplaceFile(file, JsonText(*values).toUtf8())) {
    qWarning().noquote() << "Could not save the settings to" << file;
  }
}

void StoredSettings::Close() {
  // Has to come before the reset, since it writes from the object that the reset drops.
  Save();
  values.reset();
}
