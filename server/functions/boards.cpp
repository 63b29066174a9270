#include "server/functions/boards.h"

#include <charconv>
#include <optional>

#include "server/base/refusal.h"
#include "server/database/query.h"
#include "server/database/tree.h"
#include "server/functions/player.h"
#include "server/functions/season.h"
#include "server/services.h"

namespace server {
namespace {

constexpr std::int64_t kWeekMs = 7 * kDayMs;
// When the weekly boards began their week; they start again a week later.
const Path kWeekStart = "Private/Boards/WeekStart";

bool IsRunning(const Json& event, std::int64_t now) {
  return Date(event, "StartDate") < now && now < Date(event, "EndDate");
}

std::optional<std::vector<std::int64_t>> ParseVersion(const std::string& text) {
  std::vector<std::int64_t> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t dot = std::min(text.find('.', from), text.size());
    const std::string_view part = std::string_view(text).substr(from, dot - from);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || part.size() > 9 || error != std::errc{} || end != part.data() + part.size())
      return std::nullopt;
    parts.push_back(number);
    if (dot == text.size()) break;
    from = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

void StartWeekIfDue(Services& services) {
  const std::int64_t now = services.Now();
  const Json& start = services.database.At(kWeekStart);
  if (start.is_number_integer() && now < start.get<std::int64_t>() + kWeekMs) return;
  if (start.is_number_integer()) {
    for (const char* board : {"WeeklyCoins", "WeeklyWins"}) {
      services.database.Set(Path(Boards::kRoot) / board, nullptr);
    }
  }
  services.database.Set(kWeekStart, now - now % kDayMs);
}

}  // namespace

std::int64_t Boards::ScoreOf(const std::string& board, const std::string& uid) const {
  return Integer(services_.database.At(Path(kRoot) / board / uid), "0");
}

void Boards::Put(const std::string& board, const Player& player, std::int64_t score) {
  const Path row = Path(kRoot) / board / player.Uid();
  if (score <= 0) return services_.database.Set(row, nullptr);
  score = std::min(score, kWidestScore);
  const Json& looks = player.MiniProfile();
  services_.database.Set(row, {{"0", score},
                               {"1", Text(looks, "DisplayName")},
                               {"2", Text(looks, "AvatarUrl")},
                               {tree::kPriority, -score}});
}

void Boards::Add(const std::string& board, const Player& player, std::int64_t amount) {
  if (amount != 0) Put(board, player, ScoreOf(board, player.Uid()) + amount);
}

std::vector<std::string> Boards::Leaders(const std::string& board, std::size_t count) const {
  const Path path = Path(kRoot) / board;
  const Json top = Evaluate(services_.database.At(path),
                            Query::Of(path, "$priority", std::int64_t(count), std::nullopt));
  std::vector<std::string> uids;
  if (top.is_object()) {
    for (const auto& row : top.items()) uids.push_back(row.key());
  }
  return uids;
}

Json EventOfTier(const Services& services, const std::string& tierId) {
  for (const Json& event : Child(services.database.At("GameData"), "Events")) {
    if (!FindBy(Child(event, "Tiers"), "Id", tierId).is_null()) return event;
  }
  return nullptr;
}

bool IsForVersion(const Json& event, const std::string& appVersion) {
  const auto app = ParseVersion(appVersion);
  const auto lowest = ParseVersion(Text(event, "MinVersion"));
  const auto highest = ParseVersion(Text(event, "MaxVersion"));
  return app && lowest && highest && *lowest <= *app && *app <= *highest;
}

void CheckEventSeat(const Services& services, const Player& player, const std::string& tierId,
                    const std::string& appVersion) {
  const Json event = EventOfTier(services, tierId);
  if (event.is_null()) return;
  if (!IsForVersion(event, appVersion)) throw Refusal(kForbidden, "not for this version");
  if (!IsRunning(event, services.Now())) throw Refusal(kForbidden, "this event is not running");
  if (!Holds(Child(player.Stats(), "RegisteredEvents"), Text(event, "EventId"))) {
    throw Refusal(kForbidden, "register for this event first");
  }
}

void BookMatchScores(Services& services, Player& player, const MatchCount& count) {
  Boards boards(services);
  StartWeekIfDue(services);
  boards.Add("WeeklyCoins", player, count.coinsWon);
  boards.Add("WeeklyWins", player, count.won);
  boards.Put("AllTimeCoins", player, Integer(player.Stats(), "Coins"));
  boards.Put("AllTimeLikes", player, Integer(player.Stats(), "Likes"));
  const Json event = EventOfTier(services, count.tierId);
  const std::string eventId = Text(event, "EventId");
  if (!event.is_null() && !eventId.empty() && IsRunning(event, services.Now()) &&
      Holds(Child(player.Stats(), "RegisteredEvents"), eventId)) {
    boards.Add(eventId, player, count.won);
  }
}

}  // namespace server
