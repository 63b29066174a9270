#pragma once

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/rules/turns.h"
#include "server/base/json.h"

namespace server {

enum class LobbyType { Friendly = 0, Competitive = 1, QuickMode = 4 };

// What a room is for, from the join options of whoever opened it.
struct RoomSettings {
  // Refuses an unknown lobby type.
  static RoomSettings From(const Json& options);

  // Whether every option that matters to matchmaking, and is given, agrees.
  bool Matches(const Json& wanted) const;

  // Whether the joiner knows the room's password, if it has one.
  bool Admits(const Json& joiner) const;

  Json options;
  LobbyType lobbyType = LobbyType::Competitive;
  bool complex = false;
  bool botsAtOnce = false;  // A new player's first matches.
};

// How a seat looks while nobody owns it.
struct BotLook {
  int avatarIndex = 0;
  std::string name, characterId, cardbackId, marbleId;
};

// The names and cosmetics that ship with the game, for dressing bots.
class BotWardrobe {
 public:
  explicit BotWardrobe(const std::filesystem::path& contentFolder);

  // With four different names, faces and characters.
  std::array<BotLook, rules::kSeats> Dress(std::mt19937_64& random) const;

 private:
  Json names_;
  Json cosmetics_;
};

}  // namespace server
