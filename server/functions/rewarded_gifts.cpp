/*
 * Decides which place in the row of free gifts a player may take next, by comparing the requested
 * index with two stats and the server's clock, then stores the claim.
 */
#include "server/functions/rewarded_gifts.h"

#include "server/base/refusal.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNotReady = 218;
constexpr auto kPrefix = std::string_view("Rewarded_Gift_");
// However long the catalogue's list, a row ends here.
constexpr int kLongestRow = 20;

std::string GiftId(int index) { return std::string(kPrefix) + std::to_string(index + 1); }

}  // namespace

bool IsRewardedGift(const std::string& id) { return id.starts_with(kPrefix); }

const Json& RewardedGifts(const Call& call) {
  return call.services.database.At("Private/RewardedGifts");
}

int RewardedGiftCount(const Call& call) {
  const Json& gifts = RewardedGifts(call);
  int count = 0;
  while (count < kLongestRow && Child(gifts, GiftId(count)).is_object()) ++count;
  return count;
}

void UseUpRewardedGift(const Call& call, Player& player, int index) {
  const std::int64_t now = call.services.Now();
  const Json& stats = player.Stats();
  const bool newCycle = Date(stats, "LastGiftTime") + kDayMs <= now;
  // With a stored index of 2, only index 3 passes; once a day has gone by since the first claim,
  // only 0 does.
  const std::int64_t next = newCycle ? 0 : Integer(stats, "LastGiftIndex", -1) + 1;
  if (index != next) throw Refusal(kNotReady, "this gift is not ready");
  // The place after the last gift has no record, so it skips the advertisement check.
  if (index < RewardedGiftCount(call)) {
    const Json& gift = Child(RewardedGifts(call), GiftId(index));
    if (Flag(gift, "AdRequired")) {
      if (!player.CanWatchAd()) throw Refusal(kNotReady, "no advertisements are left for now");
      player.CountAd();
    }
  }
  // Later claims leave the start alone, so they do not lengthen the day.
  if (newCycle) player.SetStat("LastGiftTime", MakeDate(now));
  player.SetStat("LastGiftIndex", index);
}

}  // namespace server
