/*
 * Keeps one ban for each player or device id and decides whether a player is shut out. A database
 * trigger notes each device that a player's profile names, and the ban check goes through the
 * player's own id, those devices and the current one. The admin command writes the bans, and three
 * functions report them to callers. All of them judge a ban by the same test of its flag and end
 * date, so a ban runs out without anything having to delete it.
 */
#include <set>
#include <span>

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr const char* kEnglishReason = "Breaking the rules of fair play.";
constexpr const char* kArabicReason = "مخالفة قواعد اللعب النظيف.";
// About 1,900 years, which keeps the end date far from overflowing.
constexpr double kLongestBanMinutes = 1e9;

// Players and devices share the list: their ids never look alike.
Path BanOn(const std::string& id) { return Path("Private/Bans") / id; }

// Every device that a player has named as theirs, kept where they cannot write: naming another
// one then undoes no ban. A player names a few in all.
Path DevicesOf(const std::string& uid) { return Path("Private/PlayerDevices") / uid; }
// Keeps a player who names ever new devices from growing the list without end. The current device
// is checked even when the list had no room for it.
constexpr size_t kMostDevices = 64;
constexpr size_t kLongestDeviceId = 128;

const Json& CurrentDevice(const Services& services, const std::string& uid) {
  return services.database.At(PlayerNode(uid) / "ProfileStats" / "CurrentDeviceId");
}

// Once for each player whose current device a write may have changed.
void RecordDevices(Services& services, std::span<const Path> written) {
  std::set<std::string> players;
  // Skips a run of writes to the same player cheaply; the set catches repeats that are further
  // apart.
  const std::string* last = nullptr;
  for (const Path& path : written) {
    if (path.Depth() < 2 || path[0] != "Users-V2" || (last && *last == path[1])) continue;
    // A write above the device id may have changed it too, so "Users-V2/u1" and
    // "Users-V2/u1/ProfileStats" both count, while a sibling such as
    // "Users-V2/u1/ProfileStats/Level" does not.
    if (path.Depth() > 2 && path[2] != "ProfileStats") continue;
    if (path.Depth() > 3 && path[3] != "CurrentDeviceId") continue;
    last = &path[1];
    players.insert(path[1]);
  }
  for (const std::string& uid : players) {
    const Json& device = CurrentDevice(services, uid);
    if (!device.is_string()) continue;
    const std::string& id = device.get_ref<const std::string&>();
    const Json& known = services.database.At(DevicesOf(uid));
    // For a player without a list yet, `known` is null: it contains nothing and has size 0, so the
    // first device is added.
    if (id.empty() || id.size() > kLongestDeviceId || known.contains(id) ||
        known.size() >= kMostDevices) {
      continue;
    }
    try {
      // This write lies under "Private", which the loop above passes over, so it cannot set off
      // another round.
      services.database.Set(DevicesOf(uid) / id, true);
    } catch (const Refusal&) {
      // Not a key: no ban can name it either.
    }
  }
}

bool IsInForce(const Services& services, const Json& ban) {
  // The flag is needed because a permanent ban is stored with end date 0. The end itself is
  // outside the ban: one that ends exactly now is over.
  return Flag(ban, "IsPermanent") || Date(ban, "EndDate") > services.Now();
}

// A ban that has run out is reported just like none at all, with end date 0 and empty reasons.
Json StatusOf(const Call& call, const char* field) {
  const Json& ban = call.services.database.At(BanOn(call.form.Required(field)));
  const bool active = IsInForce(call.services, ban);
  return {{"IsAnyActive", active},
          {"EndDate", MakeDate(active ? Date(ban, "EndDate") : 0)},
          {"IsPermanent", Flag(ban, "IsPermanent")},
          {"ArReason", active ? kArabicReason : ""},
          {"EnReason", active ? kEnglishReason : ""}};
}

Json CheckPlayerBanStatus(const Call& call) { return StatusOf(call, "userId"); }

Json CheckDeviceBans(const Call& call) { return StatusOf(call, "deviceId"); }

// Lists one ban at most, since a new one overwrites the last, but also lists one that has run out
// or was lifted.
Json GetPlayerBans(const Call& call) {
  const std::string uid = call.form.Required("userId");
  const Json& ban = call.services.database.At(BanOn(uid));
  Json bans = Json::array();
  if (!ban.is_null()) {
    // A permanent ban ends at 0, before its start, and the negative length becomes 0. Other
    // lengths are rounded up to whole days: 90 minutes count as 1, and 25 hours as 2.
    const std::int64_t length =
        std::max<std::int64_t>(0, Date(ban, "EndDate") - Date(ban, "Start"));
    bans.push_back({{"BanID", std::to_string(Date(ban, "Start"))},
                    {"PlayerID", uid},
                    {"DateCreated", Child(ban, "Start")},
                    {"IsPermanent", Flag(ban, "IsPermanent")},
                    {"Duration", (length + kDayMs - 1) / kDayMs},
                    {"Reason", kEnglishReason}});
  }
  return {{"UserBans", bans}};
}

// For good without minutes; 0 minutes lifts a ban.
std::string Ban(Services& services, const Admin::Arguments& arguments) {
  const bool permanent = arguments.size() == 1;
  const double minutes = permanent ? 0 : ToNumber(arguments[1]);
  if (minutes < 0 || minutes > kLongestBanMinutes) throw Refusal(kBadRequest, "not a ban's length");
  const std::int64_t now = services.Now();
  // Replaces whatever ban the id had, permanent or not. Lifting is the same write with 0 minutes:
  // the end date equals the present, so the ban is over at once.
  services.database.Set(
      BanOn(arguments[0]),
      {{"Start", MakeDate(now)},
       {"EndDate", MakeDate(permanent ? 0 : now + std::llround(minutes * kMinuteMs))},
       {"IsPermanent", permanent}});
  return "ok";
}

}  // namespace

// Every device recorded for the player counts, not just the present one, so a ban on an old device
// still holds after a change to another.
bool IsBanned(const Services& services, const std::string& uid) {
  if (uid.empty()) return false;
  if (IsInForce(services, services.database.At(BanOn(uid)))) return true;
  const Json& devices = services.database.At(DevicesOf(uid));
  if (devices.is_object()) {
    for (const auto& device : devices.items()) {
      if (IsInForce(services, services.database.At(BanOn(device.key())))) return true;
    }
  }
  // One named before the server kept a list.
  const Json& current = CurrentDevice(services, uid);
  try {
    return current.is_string() &&
           IsInForce(services, services.database.At(BanOn(current.get<std::string>())));
  } catch (const Refusal&) {
    return false;  // Names no device that a ban could name.
  }
}

void AddBanFunctions(Services& services) {
  services.functions.Add("CheckPlayerBanStatus", CheckPlayerBanStatus, Functions::Token::kNone);
  services.functions.Add("CheckDeviceBans", CheckDeviceBans, Functions::Token::kNone);
  // Callers use this string, capital L included, so it must not be brought in line with the C++
  // name.
  services.functions.Add("GetPLayerBans", GetPlayerBans, Functions::Token::kNone);
  // The command and the trigger both keep a reference to `services`, which therefore has to
  // outlive them.
  services.admin.Add("ban ID [MINUTES]", std::bind_front(Ban, std::ref(services)));
  services.database.AddTrigger(
      [&services](std::span<const Path> written) { RecordDevices(services, written); });
}

}  // namespace server
