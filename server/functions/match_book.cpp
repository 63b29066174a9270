/*
 * Books a match into the player's stored data as a room reports it. Begin takes the fee and saves
 * an Entry with the room's id, End writes the result into that same Entry, and the EnterGame,
 * WinGame and LoseGame calls later read it to answer the device and pay the reward. The methods
 * that change data each run in a transaction and change nothing for a player who does not exist.
 */
#include "server/functions/match_book.h"

#include <algorithm>

#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/functions/boards.h"
#include "server/functions/catalogue.h"
#include "server/functions/events.h"
#include "server/functions/guilds.h"
#include "server/functions/inventory.h"
#include "server/functions/looks.h"
#include "server/functions/matches.h"
#include "server/functions/player.h"
#include "server/functions/season.h"
#include "server/services.h"

namespace server {

bool MatchBook::IsPaid(const std::string& tierId) const {
  // A known tier counts as paid whatever its price.
  return !tierId.empty() && !Catalogue(services_).Tier(tierId).is_null();
}

// Nothing is charged or reserved here, so the coins may be gone when the match begins; Begin
// therefore tests the level and the coins again.
void MatchBook::CheckSeat(const std::string& uid, const std::string& tierId,
                          const std::string& appVersion) const {
  const Json tier = Catalogue(services_).Tier(tierId);
  const Player player(services_, uid);
  CheckTierLevel(player, tier);
  if (Integer(player.Stats(), kCoins) < Integer(tier, "Price")) {
    throw Refusal(kNoCoins, "not enough coins");
  }
  CheckEventSeat(services_, player, tierId, appVersion);
}

void MatchBook::Begin(const std::string& roomId, const std::string& tierId,
                      const std::string& uid) {
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    const Json tier = Catalogue(services_).Tier(tierId);
    // The level is tested first, so a player below it is never charged.
    const bool paid = player.Level() >= Integer(tier, "UnlockLevel", 1) &&
                      player.Spend(kCoins, Integer(tier, "Price"), "enter_game");
    // Saved even when the fee was not paid, since EnterGame reads `paid` to refuse the player. It
    // replaces the entry of any earlier match.
    Entry{.tierId = tierId, .roomId = roomId, .paid = paid}.Save(player);
  });
}

void MatchBook::End(const std::string& roomId, const std::string& uid, bool won) {
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    Entry entry = Entry::Of(player);
    // A late result from an earlier room, or a second one from the same room, changes nothing: the
    // first result stands.
    if (entry.roomId != roomId || entry.result != Entry::Result::kOpen) return;
    // Only the result is stored; the coins and experience wait until EndGame books the entry.
    entry.result = won ? Entry::Result::kWon : Entry::Result::kLost;
    entry.Save(player);
  });
}

void MatchBook::EndFriendly(const std::string& uid) {
  services_.database.Transact([&] {
    // The Entry is left alone, so a paid match still waiting to be booked is not lost.
    if (Player::Exists(services_, uid)) Player(services_, uid).AddToStat("FriendlyGames", 1);
  });
}

bool MatchBook::Owns(const std::string& uid, const std::string& itemId) const {
  if (!Player::Exists(services_, uid)) return false;
  Player player(services_, uid);
  const Json held = Inventory(services_, player).Find(itemId);
  if (held.is_null()) return false;
  const std::int64_t end = Date(held, "EndDate");
  // An expired rental can stay in the inventory until DropExpired runs, so finding the item is not
  // enough.
  return end == Inventory::kPermanent || end > services_.Now();
}

void MatchBook::Count(const std::string& uid, MatchCount count) {
  std::vector<Json> notices;
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    if (count.won && !count.friendly) {
      // Filled in before the counters below, which receive the same `count`; a loss or a friendly
      // match keeps the caller's value.
      count.coinsWon = Integer(Catalogue(services_).Tier(count.tierId), "Reward");
    }
    // EndGame adds kills only for the onboarding match, which has no room, so the kills of a
    // room's match are counted once.
    player.AddToStat("Kills", count.tally.enemyKills);
    notices = CountForSeason(player, count);
    if (!count.friendly) {
      CountForBoards(services_, player, count);
      CountForEvent(services_, player, count);
    }
    CountForGuild(services_, player, count);
  });
  // Sent after the transaction has returned, from the list filled inside it.
  SendNotices(services_, uid, notices);
}

void MatchBook::CountGift(const std::string& uid) {
  services_.database.Transact([&] {
    if (!Player::Exists(services_, uid)) return;
    Player player(services_, uid);
    CountAction(player, {"inGameGift"}, 1);
  });
}

std::string MatchBook::ChatLine(const std::string& uid, const Json& sent) const {
  if (!sent.is_string()) return {};
  Json line;
  try {
    line = ParseJson(sent.get_ref<const std::string&>());
  } catch (const Refusal&) {
    // A text that does not parse is dropped like any other bad line, so the refusal does not reach
    // the caller.
    return {};
  }
  const std::string text = TrimmedText(Text(line, "MessageText"));
  if (!line.is_object() || text.empty() || !TextFault(text, TextForm::Lines).empty()) return {};
  const auto worn = [&](const char* key, const char* list) {
    const Json& index = Child(line, key);
    // A look that is not held, or an index that is not an integer, becomes 0, the default, and the
    // line still goes out: bubble 7 without the item is shown as bubble 0.
    return index.is_number_integer() && HoldsLook(services_.database, uid, list,
                                                  index.get<std::int64_t>(), services_.Now())
               ? index.get<std::int64_t>()
               : 0;
  };
  // The name comes from the stored profile, so a PlayerName in the sent line has no effect.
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
    // Both texts must match exactly and in this order, English first; a pair mixed from two
    // phrases fails.
    return Child(phrase, "LocalizedMessage") == Json::array({english, arabic});
  });
}

}  // namespace server
