#include "server/functions/matches.h"

#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoMoney = 215;
constexpr int kNoSuchTier = 216;
// A retry comes at the latest when the attempt before it has timed out, after a minute. An open
// entry older than this belongs to a match that was abandoned, and its fee is lost.
constexpr std::int64_t kRetryWindowMs = 75 * kSecondMs;
constexpr std::int64_t kMostKills = 200;

Json TierOf(const Call& call) {
  Json tier = Catalogue(call.services).Tier(call.form.Required("tierId"));
  if (tier.is_null()) throw Refusal(kNoSuchTier, "no such tier");
  return tier;
}

Json EnterGame(const Call& call) {
  Player player = call.Caller();
  const Json tier = TierOf(call);
  const std::int64_t now = call.services.Now();
  const Entry last = Entry::Of(player);
  const bool retry = last.tierId == Text(tier, "Id") && last.result == Entry::Result::kOpen &&
                     now - last.lastAttempt < kRetryWindowMs;
  if (!retry && !player.Spend(kCoins, Integer(tier, "Price"), "enter_game")) {
    throw Refusal(kNoMoney, "not enough coins");
  }
  Entry{.tierId = Text(tier, "Id"), .lastAttempt = now}.Save(player);
  return {};
}

Json EndGame(const Call& call, Entry::Result result) {
  Player player = call.Caller();
  const Json tier = TierOf(call);
  const Json counters = ParseJson(call.form.Required("gameStats"));
  Entry entry = Entry::Of(player);
  if (entry.tierId != Text(tier, "Id")) throw Refusal(kNoSuchEntry, "this tier was not entered");

  if (entry.result == Entry::Result::kOpen) {
    entry.result = result;
    entry.Save(player);
    const bool won = result == Entry::Result::kWon;
    player.AddToStat("Games", 1);
    player.AddToStat("Wins", won);
    player.AddToStat("Kills", std::clamp(Integer(counters, "EnemyMarbles"), {}, kMostKills));
    player.AddToStat("Experience", Integer(tier, won ? "WinExperience" : "LoseExperience"));
    if (won) player.Earn(kCoins, Integer(tier, "Reward"), "win_game");
  }
  return {{"NewPlayerStats", player.Stats()}};
}

Json WinGame(const Call& call) { return EndGame(call, Entry::Result::kWon); }

Json LoseGame(const Call& call) { return EndGame(call, Entry::Result::kLost); }

Json FriendlyGameEnd(const Call& call) {
  call.Caller().AddToStat("FriendlyGames", 1);
  return {};
}

}  // namespace

Entry Entry::Of(const Player& player) {
  const Json stored = player.Private("Entry");
  return {Text(stored, "TierId"), Integer(stored, "LastAttempt"),
          static_cast<Result>(Integer(stored, "Result")), Integer(stored, "AdReward")};
}

void Entry::Save(Player& player) const {
  player.SetPrivate("Entry", {{"TierId", tierId},
                              {"LastAttempt", lastAttempt},
                              {"Result", result},
                              {"AdReward", adReward}});
}

void EndEntryRetries(Services& services, const std::string& uid) {
  if (!Player::Exists(services, uid)) return;
  Player player(services, uid);
  Entry entry = Entry::Of(player);
  entry.lastAttempt = 0;
  entry.Save(player);
}

void AddMatchFunctions(Services& services) {
  services.functions.Add("EnterGame", EnterGame);
  services.functions.Add("WinGame", WinGame);
  services.functions.Add("LoseGame", LoseGame);
  services.functions.Add("FriendlyGameEnd", FriendlyGameEnd);
}

}  // namespace server
