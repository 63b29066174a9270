#include "server/functions/matches.h"

#include "server/base/refusal.h"
#include "server/functions/catalogue.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoSuchTier = 216;
constexpr int kOnboardingTier = 3;  // A TierType.
constexpr std::int64_t kMostKills = 200;

Json TierOf(const Call& call) {
  Json tier = Catalogue(call.services).Tier(call.form.Required("tierId"));
  if (tier.is_null()) throw Refusal(kNoSuchTier, "no such tier");
  return tier;
}

// The onboarding match needs no room, so it is the one entry that the call itself opens and pays.
void EnterOnboarding(Player& player, const Json& tier) {
  // One who could not have paid is told so, whatever the table, and the device stops asking.
  if (Integer(player.Stats(), kCoins) < Integer(tier, "Price")) {
    throw Refusal(kNoCoins, "not enough coins");
  }
  if (Integer(tier, "TierType") != kOnboardingTier ||
      Flag(player.Private(""), "OnboardingPlayed")) {
    throw Refusal(kNoSuchEntry, "no match of this table has begun");
  }
  CheckTierLevel(player, tier);
  if (!player.Spend(kCoins, Integer(tier, "Price"), "enter_game")) {
    throw Refusal(kNoCoins, "not enough coins");
  }
  Entry{.tierId = Text(tier, "Id"), .paid = true}.Save(player);
}

// The fee was charged as the room seated the player; a repeat, or a retry, charges nothing.
Json EnterGame(const Call& call) {
  Player player = call.Caller();
  const Json tier = TierOf(call);
  const Entry entry = Entry::Of(player);
  const bool open = entry.tierId == Text(tier, "Id") && !(entry.roomId.empty() && entry.booked);
  if (!open) {
    EnterOnboarding(player, tier);
  } else if (!entry.paid) {
    throw Refusal(kNoCoins, "not enough coins");
  }
  return {};
}

// Books the result that the room saw, whichever of the two calls asks; a repeat books nothing.
Json EndGame(const Call& call, Entry::Result claimed) {
  Player player = call.Caller();
  const Json tier = TierOf(call);
  Entry entry = Entry::Of(player);
  if (entry.tierId != Text(tier, "Id") || !entry.paid) {
    throw Refusal(kNoSuchEntry, "no paid match of this table");
  }
  if (entry.booked) return {{"NewPlayerStats", player.Stats()}};
  const bool onboarding = entry.roomId.empty();
  if (onboarding) {
    entry.result = claimed;
    player.SetPrivate("OnboardingPlayed", true);
    // A room counts the kills of its own matches.
    const Json counters = ParseJson(call.form.Required("gameStats"));
    player.AddToStat("Kills", std::clamp(Integer(counters, "EnemyMarbles"), {}, kMostKills));
  } else if (entry.result == Entry::Result::kOpen) {
    throw Refusal(kNoSuchEntry, "the match has not ended");
  }
  entry.booked = true;
  entry.Save(player);
  const bool won = entry.result == Entry::Result::kWon;
  player.AddToStat("Games", 1);
  player.AddToStat("Wins", won);
  player.AddToStat("Experience", Integer(tier, won ? "WinExperience" : "LoseExperience"));
  if (won) player.Earn(kCoins, Integer(tier, "Reward"), "win_game");
  return {{"NewPlayerStats", player.Stats()}};
}

Json WinGame(const Call& call) { return EndGame(call, Entry::Result::kWon); }

Json LoseGame(const Call& call) { return EndGame(call, Entry::Result::kLost); }

// The room has counted the match as it ended; the device's word adds nothing.
Json FriendlyGameEnd(const Call& call) { return {{"NewPlayerStats", call.Caller().Stats()}}; }

}  // namespace

Entry Entry::Of(const Player& player) {
  const Json stored = player.Private("Entry");
  return {Text(stored, "TierId"), Text(stored, "RoomId"),
          Flag(stored, "Paid"),   static_cast<Result>(Integer(stored, "Result")),
          Flag(stored, "Booked"), Integer(stored, "AdReward")};
}

void Entry::Save(Player& player) const {
  player.SetPrivate("Entry", {{"TierId", tierId},
                              {"RoomId", roomId},
                              {"Paid", paid},
                              {"Result", result},
                              {"Booked", booked},
                              {"AdReward", adReward}});
}

void CheckTierLevel(const Player& player, const Json& tier) {
  if (player.Level() < Integer(tier, "UnlockLevel", 1)) {
    throw Refusal(kForbidden, "this table opens at a higher level");
  }
}

void AddMatchFunctions(Services& services) {
  services.functions.Add("EnterGame", EnterGame);
  services.functions.Add("WinGame", WinGame);
  services.functions.Add("LoseGame", LoseGame);
  services.functions.Add("FriendlyGameEnd", FriendlyGameEnd);
}

}  // namespace server
