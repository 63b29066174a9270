#include "server/functions/matches.h"

#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/functions/boards.h"
#include "server/functions/catalogue.h"
#include "server/functions/inventory.h"
#include "server/functions/looks.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNoMoney = 215;
constexpr int kNoSuchTier = 216;
constexpr int kOnboardingTier = 3;  // A TierType.
constexpr std::int64_t kMostKills = 200;

Json TierOf(const Call& call) {
  Json tier = Catalogue(call.services).Tier(call.form.Required("tierId"));
  if (tier.is_null()) throw Refusal(kNoSuchTier, "no such tier");
  return tier;
}

void CheckLevel(const Player& player, const Json& tier) {
  if (player.Level() < Integer(tier, "UnlockLevel", 1)) {
    throw Refusal(kForbidden, "this table opens at a higher level");
  }
}

// The onboarding match needs no room, so it is the one entry that the call itself opens and pays.
void EnterOnboarding(Player& player, const Json& tier) {
  // One who could not have paid is told so, whatever the table, and the device stops asking.
  if (Integer(player.Stats(), kCoins) < Integer(tier, "Price")) {
    throw Refusal(kNoMoney, "not enough coins");
  }
  if (Integer(tier, "TierType") != kOnboardingTier ||
      Flag(player.Private(""), "OnboardingPlayed")) {
    throw Refusal(kNoSuchEntry, "no match of this table has begun");
  }
  CheckLevel(player, tier);
  if (!player.Spend(kCoins, Integer(tier, "Price"), "enter_game")) {
    throw Refusal(kNoMoney, "not enough coins");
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
    throw Refusal(kNoMoney, "not enough coins");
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

bool MatchBook::IsPaid(const std::string& tierId) const {
  return !tierId.empty() && !Catalogue(services_).Tier(tierId).is_null();
}

void MatchBook::CheckSeat(const std::string& uid, const std::string& tierId,
                          const std::string& appVersion) const {
  const Json tier = Catalogue(services_).Tier(tierId);
  const Player player(services_, uid);
  CheckLevel(player, tier);
  if (Integer(player.Stats(), kCoins) < Integer(tier, "Price")) {
    throw Refusal(kNoMoney, "not enough coins");
  }
  CheckEventSeat(services_, player, tierId, appVersion);
}

void MatchBook::Begin(const std::string& roomId, const std::string& tierId,
                      const std::string& uid) {
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    const Json tier = Catalogue(services_).Tier(tierId);
    const bool paid = player.Level() >= Integer(tier, "UnlockLevel", 1) &&
                      player.Spend(kCoins, Integer(tier, "Price"), "enter_game");
    Entry{.tierId = tierId, .roomId = roomId, .paid = paid}.Save(player);
  });
}

void MatchBook::End(const std::string& roomId, const std::string& uid, bool won) {
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    Entry entry = Entry::Of(player);
    if (entry.roomId != roomId || entry.result != Entry::Result::kOpen) return;
    entry.result = won ? Entry::Result::kWon : Entry::Result::kLost;
    entry.Save(player);
  });
}

void MatchBook::EndFriendly(const std::string& uid) {
  services_.database.Transact([&] {
    if (Player::Exists(services_, uid)) Player(services_, uid).AddToStat("FriendlyGames", 1);
  });
}

bool MatchBook::Owns(const std::string& uid, const std::string& itemId) const {
  if (!Player::Exists(services_, uid)) return false;
  Player player(services_, uid);
  const Json held = Inventory(services_, player).Find(itemId);
  if (held.is_null()) return false;
  const std::int64_t end = Date(held, "EndDate");
  return end == Inventory::kPermanent || end > services_.Now();
}

std::string MatchBook::ChatLine(const std::string& uid, const Json& sent) const {
  if (!sent.is_string()) return {};
  Json line;
  try {
    line = ParseJson(sent.get_ref<const std::string&>());
  } catch (const Refusal&) {
    return {};
  }
  const std::string text = TrimmedText(Text(line, "MessageText"));
  if (!line.is_object() || text.empty() || !TextFault(text, TextForm::Lines).empty()) return {};
  const auto worn = [&](const char* key, const char* list) {
    const Json& index = Child(line, key);
    return index.is_number_integer() && HoldsLook(services_.database, uid, list,
                                                  index.get<std::int64_t>(), services_.Now())
               ? index.get<std::int64_t>()
               : 0;
  };
  const Json& looks = services_.database.At(PlayerNode(uid) + Path("ProfileData/MiniProfile"));
  return Json({{"MessageText", services_.words.Masked(text)},
               {"PlayerName", Text(looks, "DisplayName")},
               {"PlayerFirebaseID", uid},
               {"BubbleIndex", worn("BubbleIndex", "Bubbles")},
               {"FontColorIndex", worn("FontColorIndex", "FontColors")}})
      .dump();
}

bool MatchBook::IsPhrase(const Json& english, const Json& arabic) const {
  const Json& phrases = services_.database.At("GameData/InstantMessages");
  if (!phrases.is_array() || !english.is_string() || !arabic.is_string()) return false;
  return std::ranges::any_of(phrases, [&](const Json& phrase) {
    return Child(phrase, "LocalizedMessage") == Json::array({english, arabic});
  });
}

void AddMatchFunctions(Services& services) {
  services.functions.Add("EnterGame", EnterGame);
  services.functions.Add("WinGame", WinGame);
  services.functions.Add("LoseGame", LoseGame);
  services.functions.Add("FriendlyGameEnd", FriendlyGameEnd);
}

}  // namespace server
