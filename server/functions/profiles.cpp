#include "server/functions/profiles.h"

#include <set>

#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/catalogue.h"
#include "server/functions/inventory.h"
#include "server/functions/looks.h"
#include "server/functions/mail.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kProfileVersion = 2;
constexpr std::int64_t kStartingCoins = 5000;
constexpr std::int64_t kStartingGems = 50;
constexpr std::int64_t kStartingVoiceTickets = 3;
// Enough for the cheapest card back of the shard exchange.
constexpr std::int64_t kStartingCardbackShards = 60;
constexpr int kFreeNameChanges = 2;
constexpr size_t kLongestName = 60;
constexpr const char* kDefaultAvatar = "1#0#000";

constexpr int kStillAGuest = 215;
constexpr int kReachedChangeLimit = 222;

const Path kMiniProfile = "ProfileData/MiniProfile";

// The name as a player may take it, or an empty text when it may not be taken at all.
std::string AllowedName(const Services& services, const std::string& name) {
  std::string trimmed = TrimmedText(name);
  const bool allowed =
      CountCharacters(trimmed) <= kLongestName && TextFault(trimmed, TextForm::Line).empty() &&
      !Catalogue(services).IsNameReserved(trimmed) && !services.words.Offends(trimmed);
  return allowed ? trimmed : std::string();
}

Path DirectoryEntry(const std::string& playerId) { return Path("UniqueIds") / playerId; }

std::string UnusedPlayerId(Services& services) {
  std::string id;
  do {
    id = std::to_string(services.RandomBetween(100'000'000, 999'999'999));
  } while (!services.database.At(DirectoryEntry(id)).is_null());
  return id;
}

Json FreshMissions(const Services& services) {
  const Json season = Catalogue(services).ActiveSeason();
  return {{"SeasonPass",
           {{"Id", Text(season, "Id")},
            {"Progress", 0},
            {"StartDate", MakeDate(Date(season, "StartDate"))},
            {"EndDate", MakeDate(Date(season, "EndDate"))}}}};
}

// Adds whatever the current layout has and this profile lacks.
void Complete(Services& services, Player& player) {
  if (player.Private("PlayerId").is_null()) player.SetPrivate("PlayerId", UnusedPlayerId(services));
  // A lost mini profile takes back the looks that the directory last showed of it, read before
  // the writes below bring the directory in step with what is left.
  const Json shown =
      services.database.At(DirectoryEntry(player.Private("PlayerId").get<std::string>()));
  const auto restore = [&](const char* field, const std::string& given, const std::string& last) {
    if (!Text(player.MiniProfile(), field).empty()) return;
    const std::string earlier = Text(shown, field);
    player.Set(kMiniProfile / field, !given.empty() ? given : !earlier.empty() ? earlier : last);
  };
  player.Set(kMiniProfile / "UserId", player.Uid());
  player.Set(kMiniProfile / "PlayerId", player.Private("PlayerId"));
  restore("AvatarUrl", {}, kDefaultAvatar);
  // An older layout kept the name in the player's info; a guest's is empty.
  restore("DisplayName", AllowedName(services, Text(player.Get("PlayerInfo"), "PlayerName")), {});
  if (player.Get("MissionsStats").is_null()) player.Set("MissionsStats", FreshMissions(services));
  player.Set("ProfileVersion", kProfileVersion);
  Inventory(services, player).AddDefaults();
}

// Players are searched for by id in "UniqueIds", which follows every change of a profile: once
// for each player whose profile a write changed, however many of its members it wrote.
void KeepDirectoryInStep(Services& services) {
  services.database.AddTrigger([&services](std::span<const Path> written) {
    const std::string* last = nullptr;
    std::set<std::string> players;
    for (const Path& path : written) {
      if (path.Depth() < 2 || path[0] != "Users-V2" || (last && *last == path[1])) continue;
      last = &path[1];
      players.insert(path[1]);
    }
    for (const std::string& uid : players) {
      if (!Player::Exists(services, uid)) continue;
      const Player player(services, uid);
      const std::string id = Text(player.MiniProfile(), "PlayerId");
      if (!id.empty()) services.database.Set(DirectoryEntry(id), PublicProfile(player));
    }
  });
}

Json UpdateProfile(const Call& call) {
  Player player = call.Caller();
  Complete(call.services, player);
  return {};
}

// Naming a new account is free, also when the player comes back to finish it.
Json ChangePlayerName(const Call& call) {
  Player player = call.Caller();
  const std::string name = AllowedName(call.services, call.form.Required("newName"));
  if (name.empty()) throw Refusal(kBadRequest, "this name cannot be taken");
  if (Flag(player.Stats(), "FinishedCreatingAccount") &&
      name != Text(player.MiniProfile(), "DisplayName")) {
    const auto left = Integer(player.Stats(), "DisplayNameChanges", kFreeNameChanges);
    if (left <= 0) throw Refusal(kReachedChangeLimit, "no name changes are left");
    player.SetStat("DisplayNameChanges", left - 1);
  }
  player.Set(kMiniProfile / "DisplayName", name);
  return {};
}

Json DeleteProfile(const Call& call) {
  Database& database = call.services.database;
  const std::string id = Text(database.At(PrivateNode(call.uid)), "PlayerId");
  if (!id.empty()) database.Set(DirectoryEntry(id), nullptr);
  for (const Path& node :
       {PlayerNode(call.uid), PrivateNode(call.uid), Path("Game-Invites") / call.uid}) {
    database.Set(node, nullptr);
  }
  call.services.accounts.Delete(call.uid);
  call.services.storage.Remove("Thumbs/" + call.uid + ".jpg");
  return {};
}

Json GuestLinkAccountComplete(const Call& call) {
  if (Flag(call.services.accounts.Describe(call.uid), "isAnonymous")) {
    throw Refusal(kStillAGuest, "no identity is linked");
  }
  call.Caller().SetPrivate("LinkedAt", call.services.Now());
  return {};
}

}  // namespace

void CreateProfile(Services& services, const std::string& uid, const Json& written) {
  // The push token and the presence are written before the profile is, and must outlive this write.
  const Json earlier = services.database.At(PlayerNode(uid));
  Json info = Child(written, "PlayerInfo");
  if (!info.is_object()) info = Json::object();
  info["FCM"] = Child(Child(earlier, "PlayerInfo"), "FCM");

  const Json& stats = Child(written, "ProfileStats");
  const Json& looks = Child(Child(written, "ProfileData"), "MiniProfile");
  Json profile;
  profile["ProfileStats"] = {{"CurrentDeviceId", Text(stats, "CurrentDeviceId")},
                             {"FinishedCreatingAccount", Flag(stats, "FinishedCreatingAccount")},
                             {"ProfileFlags", Child(stats, "ProfileFlags")},
                             {"DisplayNameChanges", kFreeNameChanges},
                             {"LastClaimedLevelReward", 1}};
  profile["PlayerInfo"] = info;
  profile["ProfileData"]["OnlineStatus"] = Child(Child(earlier, "ProfileData"), "OnlineStatus");
  // What the profile may not show is left out, and the defaults below take its place.
  const std::string avatar = Text(looks, "AvatarUrl");
  const std::string bio = TrimmedText(Text(looks, "BioStatus"));
  profile["ProfileData"]["MiniProfile"] = {
      {"AvatarUrl",
       MayWearAvatar(services.database, uid, avatar, {}, services.Now()) ? avatar : std::string()},
      {"DisplayName", AllowedName(services, Text(looks, "DisplayName"))},
      {"BioStatus", TextFault(bio, TextForm::Lines).empty() ? bio : std::string()},
      {"SelectedLanguage", Integer(looks, "SelectedLanguage")},
      {"SegmentId", 0}};
  services.database.Set(PlayerNode(uid), profile);

  Player player(services, uid);
  player.Grant({{kCoins, kStartingCoins},
                {kGems, kStartingGems},
                {"Voice", kStartingVoiceTickets},
                {"Shards_1", kStartingCardbackShards}},
               "starting_wallet");
  SendWelcomeMail(services, uid);
  Complete(services, player);
}

Json PublicProfile(const Player& player) {
  const Json& stats = player.Stats();
  const Json& looks = player.MiniProfile();
  const Json& passes = Child(stats, "PurchasedSeasonPasses");
  return {{"PurchasedSeasonPasses", passes.is_array() ? passes : Json::array()},
          {"UserId", player.Uid()},
          {"PlayerId", Text(looks, "PlayerId")},
          {"AvatarUrl", Text(looks, "AvatarUrl")},
          {"DisplayName", Text(looks, "DisplayName")},
          {"Caption", Text(looks, "BioStatus")},
          {"Coins", Integer(stats, kCoins)},
          {"Gems", Integer(stats, kGems)},
          {"Experience", Integer(stats, "Experience")},
          {"ItemsCount", Integer(stats, "ItemsCount")},
          {"GuildId", Text(stats, "GuildId")}};
}

std::int64_t PresenceOf(const Player& player) {
  return Integer(player.Get("ProfileData/OnlineStatus"), "State");
}

void AddProfileFunctions(Services& services) {
  KeepDirectoryInStep(services);
  services.functions.Add("UpdateProfile", UpdateProfile);
  services.functions.Add("ChangePlayerName", ChangePlayerName);
  services.functions.Add("DeleteProfile", DeleteProfile);
  services.functions.Add("GuestLinkAccountComplete", GuestLinkAccountComplete);
}

}  // namespace server
