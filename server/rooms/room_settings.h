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

  // Whether every option that matters to matchmaking, and is given, agrees. A private room is
  // never matched: it is found by its id alone.
  bool Matches(const Json& wanted) const;

  // Whether the joiner may come in by what they sent: anybody into a public room, whatever PIN it
  // was given, and into a private one only with its PIN. A private room without a PIN admits
  // nobody by PIN.
  bool Admits(const Json& joiner) const;
  // A friendly room that is not listed as open to everybody.
  bool IsPrivate() const;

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
  // Which faces and characters go with a man's name, and which with a woman's.
  Json fits_;
};

}  // namespace server
