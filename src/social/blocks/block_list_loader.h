#pragma once

#include <QString>
#include <map>
#include <optional>

#include "engine/callback.h"

// Reads the player's block list from their profile node into the loaded profile. The loaded list
// is replaced only by a read that succeeds: a failed or unreadable read keeps what was there, so
// nobody is unblocked by a bad connection.
class BlockListLoader {
 public:
  BlockListLoader() = delete;

  using BlockMap = std::map<QString, QString>;

  // The node's text as pairs of user id and name; absent or null is an empty map, anything else
  // that is not an object of texts is nothing, with the reason in `error`.
  static std::optional<BlockMap> Read(const QString& text, QString* error);

  // Raises BlockListChanged after a successful read; `onDone` hears whether it succeeded.
  static void FetchBlockList(BooleanCallback onDone = {});
};
