/*
 * Merges the JSON files of a folder into one table and answers lookups by key. The shared table is
 * built at the first lookup and then kept. A file that cannot be read or parsed is logged and adds
 * no rows, while the others still load. GetLocalized also serves Get, and collects the keys it
 * fails to find until TakeMissingKeys empties the set.
 */
#include "framework/text/translation.h"

#include <QDir>
#include <map>
#include <set>

#include "engine/files.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"

namespace {

const VlDebugLogger DebugLogger;
std::set<QString> missingKeys;

using Rows = std::map<QString, QStringList>;

Rows ReadRows(const QString& path) {
  QString error = "unreadable";
  if (const auto bytes = ReadFile(path)) {
    if (auto rows = FromJsonText<Rows>(*bytes, &error)) return *std::move(rows);
  }
  DebugLogger.LogError("[Translation] Skipped " + path + ": " + error);
  return {};
}

}  // namespace

Translation::Translation(const QString& folder) {
  for (const QFileInfo& file : QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
    for (const auto& [key, texts] : ReadRows(file.filePath())) {
      if (LocalizedWords.contains(key)) continue;
      // A row holds English first, but the constructor takes Arabic first. `value` gives an empty
      // string for a missing column, so ["Hi"] leaves the Arabic empty.
      LocalizedWords[key] = {texts.value(Language::Arabic), texts.value(Language::English)};
    }
  }
}

const Translation& Translation::Instance() {
  static const Translation table(Content::Path("text"));
  return table;
}

QString Translation::Get(const QString& key) { return GetLocalized(key).Current(); }

LocalizedString Translation::GetLocalized(const QString& key) {
  const auto& words = Instance().LocalizedWords;
  if (const auto row = words.find(key); row != words.end()) return *row;
  DebugLogger.LogError("Dude you forgot to add \"" + key + "\" to the Languages array");
  missingKeys.insert(key);
  // The key fills both languages, so Current returns it whichever is set.
  return {key, key};
}

bool Translation::Has(const QString& key) { return Instance().LocalizedWords.contains(key); }

QStringList Translation::TakeMissingKeys() {
  const std::set<QString> keys = std::exchange(missingKeys, {});
  return {keys.begin(), keys.end()};
}
