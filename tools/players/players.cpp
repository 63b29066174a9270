#include "tools/players/players.h"

#include <cstdio>

#include "server/base/sql.h"

namespace tools {
namespace {

using server::Json;

Json Item(const char* id) {
  return {{"ItemId", id}, {"EndDate", {{"value", -1}}}, {"ItemLevel", 0}};
}

std::string PlayerIdOf(int player) { return std::to_string(100'000'000 + player); }

}  // namespace

std::string UidOf(int player) {
  char uid[32];
  std::snprintf(uid, sizeof uid, "u%027d", player);
  return uid;
}

Json ProfileOf(int player) {
  const std::string uid = UidOf(player);
  Json profile;
  profile["ProfileStats"] = {{"CurrentDeviceId", ""},
                             {"FinishedCreatingAccount", false},
                             {"DisplayNameChanges", 2},
                             {"LastClaimedLevelReward", 1},
                             {"Coins", 5000},
                             {"AllTimeCoinsCollected", 5000},
                             {"MaxCoinsCollected", 5000},
                             {"LastBalanceChange", {{"Reason", "starting_wallet"}, {"Time", 1}}},
                             {"Gems", 50},
                             {"VoiceTickets", 3},
                             {"ItemsCount", 9}};
  profile["PlayerInfo"] = {{"PlayerName", "Sami"}};
  profile["ProfileData"]["MiniProfile"] = {
      {"AvatarUrl", "1#0#000"},        {"DisplayName", "Sami"}, {"BioStatus", ""},
      {"SelectedLanguage", 0},         {"SegmentId", 0},        {"UserId", uid},
      {"PlayerId", PlayerIdOf(player)}};
  profile["MissionsStats"]["SeasonPass"] = {{"Id", "season_1"},
                                            {"Progress", 0},
                                            {"StartDate", {{"value", 1798329600000}}},
                                            {"EndDate", {{"value", 1800748800000}}}};
  profile["ProfileVersion"] = 2;
  return profile;
}

Json InventoryOf(int player) {
  Json inventory = {{"Battlegrounds", {Item("Battleground_Normal_0")}},
                    {"Cardbacks", {Item("Cardback_BoardBrown_0")}},
                    {"Characters", {Item("Character_Male_0"), Item("Character_Girl_1")}},
                    {"Marbles", {Item("Marble_Solid_0")}},
                    {"Gifts", {Item("Gift_Rose_0")}},
                    {"Bubbles", {Item("Bubble_Plain_0")}},
                    {"FontColors", {Item("FontColor_Ivory_0")}},
                    {"Frames", {Item("Frame_Plain_0")}}};
  return {{"PlayerId", PlayerIdOf(player)}, {"Inventory", std::move(inventory)}};
}

Json RecordOf(int player) {
  return {{"UserId", UidOf(player)},
          {"PlayerId", PlayerIdOf(player)},
          {"AvatarUrl", "1#0#000"},
          {"DisplayName", "Sami"},
          {"Caption", ""},
          {"Coins", 5000},
          {"Gems", 50},
          {"Experience", 0},
          {"ItemsCount", 9},
          {"GuildId", ""}};
}

// Row by row, as a snapshot splits large objects, each player's text made from the first's:
// building and splitting the tree took ten seconds.
void FillWithPlayers(const std::filesystem::path& dataFolder, int players) {
  const std::string uid = UidOf(0), playerId = PlayerIdOf(0);
  const auto forPlayer = [&](std::string text, int player) {
    for (const auto& [from, to] : {std::pair(uid, UidOf(player)), {playerId, PlayerIdOf(player)}}) {
      for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
      }
    }
    return text;
  };
  const std::string profile = ProfileOf(0).dump(), inventory = InventoryOf(0).dump(),
                    record = RecordOf(0).dump();
  std::filesystem::create_directories(dataFolder);
  server::Sql sql(dataFolder / "server.sqlite");
  const auto add = [&](const std::string& path, const std::string& value) {
    sql.Run("INSERT INTO snapshot (path, value) VALUES (?, ?)", {path, value});
  };
  sql.Run("BEGIN");
  for (const char* header : {"", "Users-V2", "Private", "Private/Players", "UniqueIds"}) {
    add(header, {});
  }
  for (int player = 0; player < players; ++player) {
    add("Users-V2/" + UidOf(player), forPlayer(profile, player));
    add("Private/Players/" + UidOf(player), forPlayer(inventory, player));
    add("UniqueIds/" + PlayerIdOf(player), forPlayer(record, player));
  }
  sql.Run("COMMIT");
}

}  // namespace tools
