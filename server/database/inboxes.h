#pragma once

#include <optional>

#include "server/base/json.h"
#include "server/database/path.h"

namespace server {

// "Game-Invites/<uid>/In" holds {"Value": [invitation…]}, oldest first. Its owner reads and writes
// it freely. Any other player sees there only the invitations that they sent, and a write of theirs
// replaces only those: everybody else's stay as they are, where they are. What a sender kept keeps
// its place, and what they added comes last.

// Whether `path` is an inbox and `uid` a signed-in player other than its owner.
bool IsAnothersInbox(const std::string& uid, const Path& path);

// What the sender `uid` sees of `inbox`.
Json SendersView(const std::string& uid, const Json& inbox);

// `inbox` after the sender `uid` has written `view` in place of what they saw; none when `view`
// holds anything but well-formed invitations from them, or more than their share.
std::optional<Json> SendersEdit(const std::string& uid, const Json& inbox, const Json& view);

// Whether `record` may open the handshake of inviter `uid`: one well-formed invitation of theirs,
// under their own id, or nothing at all.
bool OpensHandshake(const std::string& uid, const Json& record);

// Whether `after` holds an invitation from `uid` that `before` lacks.
bool AddsInvitations(const std::string& uid, const Json& before, const Json& after);

}  // namespace server
