/*
 * Reads the mini-games' database nodes as raw text and decodes them into records. All reads go
 * through `ReadNode`, which turns the database's two callbacks into one optional text; the
 * decoding above it then tells a missing node from a failed one. Definitions take an extra step: a
 * small read of the version decides whether the stored copy will do or the whole node is fetched.
 */
#include "minigames/pelmora_mini_games_handler.h"

#include "backend/firebase_database_client.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"

namespace Pelmora::MiniGames {
namespace {

const VlDebugLogger DebugLogger("[PelmoraMiniGamesHandler]");

// Through the database's socket alone, as the mini-games' nodes are read.
const DatabaseOptions kKit{.transport = DatabaseTransport::Kit};

// The database gives a missing node as the JSON text "null", so that counts as empty, as does
// blank text.
bool IsEmptyNode(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() || trimmed == "null";
}

template <class T>
NodeRead<T> Decode(const QString& location, const std::optional<QString>& text) {
  // Starts as `Failed`, so the early returns for absent text and for unreadable JSON need not set
  // the kind.
  NodeRead<T> read;
  if (!text) return read;
  if (IsEmptyNode(*text)) {
    read.kind = NodeRead<T>::Kind::Missing;
    return read;
  }
  QString error;
  std::optional<T> record = FromJsonText<T>(*text, &error);
  if (!record) {
    DebugLogger.LogError("Unreadable " + location + ": " + error);
    return read;
  }
  read.kind = NodeRead<T>::Kind::Found;
  read.record = std::make_shared<T>(std::move(*record));
  return read;
}

template <class T>
void ReadRecord(const QString& location, Callback<const NodeRead<T>&> onDone) {
  // An empty path means that the id was refused. The answer is then given at once, before this
  // call returns, and the database is not asked.
  if (location.isEmpty()) {
    DebugLogger.LogError("A mini-game id that is not a plain name");
    return onDone(NodeRead<T>{});
  }
  PelmoraMiniGamesHandler::ReadNode(
      {location}, {onDone.owner(), [location, onDone](const std::optional<QString>& text) {
                     onDone(Decode<T>(location, text));
                   }});
}

int VersionOf(const QString& text) {
  const std::optional<Json> json = ParseJson(text);
  if (!json) return -1;
  if (json->is_number_integer()) {
    const qint64 number = json->get<qint64>();
    return number >= INT32_MIN && number <= INT32_MAX ? int(number) : -1;
  }
  if (json->is_string()) {
    bool ok = false;
    const int number = QString::fromStdString(json->get<std::string>()).toInt(&ok);
    return ok ? number : -1;
  }
  return -1;
}

void ReadWhole(Callback<const std::optional<MiniGamesDefinitions>&> onDone) {
  PelmoraMiniGamesHandler::ReadNode(
      {MiniGamePaths::Definitions()},
      {onDone.owner(), [onDone](const std::optional<QString>& text) {
         if (!text || IsEmptyNode(*text)) {
           // Absent text was already logged by `ReadNode`, so just the empty node is reported
           // here.
           if (text) DebugLogger.LogWarning("No mini-game definitions");
           return onDone(std::nullopt);
         }
         QString error;
         std::optional<MiniGamesDefinitions> read =
             FromJsonText<MiniGamesDefinitions>(*text, &error);
         if (!read) {
           DebugLogger.LogError("Unreadable mini-game definitions: " + error);
           return onDone(std::nullopt);
         }
         // Stored after the text has parsed, so an unreadable node does not replace a good cached
         // copy. The raw text is kept, and `GetDefinitions` parses it again.
         StoredSettings::SetString(PelmoraMiniGamesHandler::MINI_GAMES_DEFS, *text);
         onDone(read);
       }});
}

}  // namespace

void PelmoraMiniGamesHandler::ReadNode(const DatabaseQuery& query,
                                       Callback<const std::optional<QString>&> onDone) {
  FirebaseDatabaseClient::GetRawDataFromLocation(
      query, {onDone.owner(), [onDone](const QString& text) { onDone(text); }},
      {onDone.owner(),
       [onDone, path = query.path] {
         // The path was copied into the callback because `query` is a reference that may be gone
         // when the answer comes.
         DebugLogger.LogError("Failed to read " + path);
         onDone(std::nullopt);
       }},
      kKit);
}

void PelmoraMiniGamesHandler::GetDefinitions(
    Callback<const std::optional<MiniGamesDefinitions>&> onDone) {
  const QString stored = StoredSettings::GetString(MINI_GAMES_DEFS);
  std::optional<MiniGamesDefinitions> cached;
  // A stored copy that no longer parses is treated like none, and the whole node is read.
  if (!stored.isEmpty()) cached = FromJsonText<MiniGamesDefinitions>(stored);
  if (!cached) return ReadWhole(onDone);
  ReadNode({MiniGamePaths::DefinitionsVersion()},
           {onDone.owner(), [onDone, cached](const std::optional<QString>& text) {
              // The cached copy is used just when the version was read and is equal to its own. A
              // failed version read goes on to the whole node as well.
              if (text && VersionOf(*text) == cached->version) return onDone(cached);
              ReadWhole(onDone);
            }});
}

template <class T>
void PelmoraMiniGamesHandler::GetConfig(const QString& miniGameId,
                                        Callback<const NodeRead<T>&> onDone) {
  ReadRecord<T>(MiniGamePaths::Config(miniGameId), onDone);
}

template <class T>
void PelmoraMiniGamesHandler::GetUserData(const QString& userId, const QString& miniGameId,
                                          Callback<const NodeRead<T>&> onDone) {
  ReadRecord<T>(MiniGamePaths::Player(miniGameId, userId), onDone);
}

// The template bodies live in this source file, so a new record type needs its own line here, or
// callers elsewhere will not link.
template void PelmoraMiniGamesHandler::GetConfig(const QString&,
                                                 Callback<const NodeRead<MiniGameConfigBase>&>);
template void PelmoraMiniGamesHandler::GetConfig(const QString&,
                                                 Callback<const NodeRead<BasicMiniGameConfig>&>);
template void PelmoraMiniGamesHandler::GetConfig(
    const QString&, Callback<const NodeRead<SpinTheWheel::SpinTheWheelMiniGameConfig>&>);
template void PelmoraMiniGamesHandler::GetConfig(const QString&,
                                                 Callback<const NodeRead<WebViewMiniGameConfig>&>);
template void PelmoraMiniGamesHandler::GetUserData(
    const QString&, const QString&, Callback<const NodeRead<BasicMiniGameUserData>&>);

}  // namespace Pelmora::MiniGames
