#pragma once

#include <string>

#include "server/database/path.h"

namespace server {

class Player;
struct Services;

// "Chat-Threads/Messages_V3/<conversation>": the public chat's, or a guild's under its id.
Path ChatConversation(const std::string& conversation);

// Keeps the message in the conversation's history, which stays bounded, and makes it the newest.
void PostInChat(Services& services, const Player& sender, const std::string& conversation,
                const std::string& text, int bubble, int fontColor);

}  // namespace server
