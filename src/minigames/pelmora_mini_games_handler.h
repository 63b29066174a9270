#pragma once

#include <memory>
#include <optional>

#include "engine/callback.h"
#include "kits/cloud/database_kit.h"
#include "minigames/mini_game_records.h"

namespace Pelmora::MiniGames {

// What a read of a node gave: the record, an empty node, or a failure (the database's, or JSON
// that does not fit the record).
template <class T>
struct NodeRead {
  enum class Kind { Found, Missing, Failed };
  Kind kind = Kind::Failed;
  std::shared_ptr<T> record;
  bool Found() const { return kind == Kind::Found; }
  bool Missing() const { return kind == Kind::Missing; }
};

// The three plain reads of the mini-games' nodes, through the database's own socket. Each logs
// what went wrong.
class PelmoraMiniGamesHandler {
 public:
  // The stored setting that holds the last definitions read, as raw JSON.
  static constexpr const char* MINI_GAMES_DEFS = "MiniGamesDefinitionsCache";

  // The cached copy while the database's version number matches it, else the node whole, which
  // then becomes the cached copy. Nothing when the node is missing or cannot be read.
  static void GetDefinitions(Callback<const std::optional<MiniGamesDefinitions>&> onDone);

  // "MiniGames/Configs/<id>" read as T: any of the config records.
  template <class T>
  static void GetConfig(const QString& miniGameId, Callback<const NodeRead<T>&> onDone);
  // "MiniGames/Data/<id>/Players/<user id>" read as T: `BasicMiniGameUserData`.
  template <class T>
  static void GetUserData(const QString& userId, const QString& miniGameId,
                          Callback<const NodeRead<T>&> onDone);

  // The raw text of what the query selects: nothing on a failure, "null" for a missing node.
  static void ReadNode(const DatabaseQuery& query, Callback<const std::optional<QString>&> onDone);
};

}  // namespace Pelmora::MiniGames
