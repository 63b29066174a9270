/*
 * Keeps one version record for the process: the first request stores a default at once and posts a
 * read of the file, which later replaces it.
 */
#include "framework/library/game_version.h"

#include "engine/files.h"
#include "engine/json.h"
#include "engine/main_queue.h"

namespace {

std::optional<GameVersionData> version;

GameVersionData DefaultVersion() { return {PELMORA_VERSION, "0", qVersion()}; }

void ReadVersion(const QString& path) {
  const std::optional<QByteArray> bytes = ReadFile(path);
  if (!bytes) {
    // No event here; a file that is read but cannot be parsed leaves the record as it was.
    version = DefaultVersion();
  } else if (const auto read = FromJsonText<GameVersionData>(*bytes)) {
    version = read;
    VL_GameVersion::Replaced.Raise();
  }
}

}  // namespace

GameVersionData VL_GameVersion::Version() {
  if (!version) Initialize();
  return *version;
}

void VL_GameVersion::Initialize() { Initialize(Content::Path(FILE_NAME)); }

void VL_GameVersion::Initialize(const QString& path) {
  if (!version) version = DefaultVersion();
  MainQueue::Post(AppOwner(), [path] { ReadVersion(path); });
}
