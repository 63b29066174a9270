/*
 * Keeps the weekly and all-time score rows in the database tree. A booked match first clears the
 * weekly boards if their week is over, then adds to the weekly rows and overwrites the all-time
 * ones with the player's totals. Both paths end in Put, the one place that writes or removes a
 * row, and Leaders reads back through the priority set there.
 */
#include "server/functions/boards.h"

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

void StartWeekIfDue(Services& services) {
  const std::int64_t now = services.Now();
  const Json& start = services.database.At(kWeekStart);
  // Without a stored start, the week is opened below but the boards are left as they are.
  if (start.is_number_integer() && now < start.get<std::int64_t>() + kWeekMs) return;
  if (start.is_number_integer()) {
    for (const char* board : {"WeeklyCoins", "WeeklyWins"}) {
      services.database.Set(Path(Boards::kRoot) / board, nullptr);
    }
  }
  // Rounded down to midnight UTC: a week opened at 15:00 on day 10 ends at 00:00 on day 17. The
  // next one starts on the day of the first match booked after that, so weeks are not tied to a
  // weekday.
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

// A negative amount lowers the score, and one that brings it to 0 removes the row: 30 with -30
// added leaves none.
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

void CountForBoards(Services& services, const Player& player, const MatchCount& count) {
  Boards boards(services);
  // Before the additions, or this match would join last week's scores and be wiped with them.
  StartWeekIfDue(services);
  boards.Add("WeeklyCoins", player, count.coinsWon);
  boards.Add("WeeklyWins", player, count.won);
  // Totals are copied, not added, so the match must be in the player's stats before this call to
  // show here.
  boards.Put("AllTimeCoins", player, Integer(player.Stats(), "Coins"));
  boards.Put("AllTimeLikes", player, Integer(player.Stats(), "Likes"));
}

}  // namespace server
