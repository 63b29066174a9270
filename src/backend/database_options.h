#pragma once

#include <optional>

// The two ways to the database: the kit's socket, and REST with server-sent events.
enum class DatabaseTransport { Kit, Rest };

// How an operation of the database client goes. By default it takes the transport that the
// start-up probe permitted, and needs a signed-in player.
struct DatabaseOptions {
  // Whether the operation needs a signed-in player, and sends the player's token.
  enum class Access { SignedIn, Public };

  // Unset: the permitted one, or a failure when there is none. Named: that one, whatever the probe
  // found, as the probe itself does.
  std::optional<DatabaseTransport> transport;
  Access access = Access::SignedIn;

  bool SignedIn() const { return access == Access::SignedIn; }
};
