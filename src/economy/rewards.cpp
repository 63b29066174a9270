/*
 * Turns the id and amount lines of grants and offers into `Reward` values. Two readers share the
 * helpers for boxes, shards and items: `ReadClaimed` ignores case and keeps the id, while
 * `ReadOffered` wants exact case and leaves it out. Each tests whole words first, then parts of
 * the id, and last the item kinds; a line that fits nothing is dropped, so a result can be shorter
 * than its input. Of the public functions, only `ConsumeRewardItems` changes anything, namely the
 * inventory.
 */
#include "economy/rewards.h"

#include <QStringList>
#include <map>

#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "game/looks/unlockables.h"

namespace {

using enum GenericRewardType;
using Words = std::map<QString, GenericRewardType>;

// Matches the whole id, not a part of it, and fills in the type alone; the callers add the amount.
std::optional<Reward> FromWord(const Words& words, const QString& word) {
  const auto found = words.find(word);
  if (found == words.end()) return std::nullopt;
  return Reward{.RewardType = found->second};
}

// A box of an unlisted name counts as normal, with index 0.
Reward BoxReward(const QString& id, Qt::CaseSensitivity sensitivity) {
  const auto is = [&](const QString& box) { return id.compare(box, sensitivity) == 0; };
  return {.RewardType = Box, .graphicIndex = is("Legendary_Box") ? 2 : is("Rare_Box") ? 1 : 0};
}

// The number after the first underscore is the shard type: "Shards_1" gives type 1. A missing
// number, or one outside 0 to `ShardType::Frames`, drops the line, so the cast yields only values
// within that range.
std::optional<Reward> ShardsReward(const QString& id) {
  bool isNumber = false;
  const int type = id.section('_', 1, 1).toInt(&isNumber);
  if (!isNumber || type < 0 || type > static_cast<int>(ShardType::Frames)) return std::nullopt;
  return Reward{.RewardType = Shards, .ShardType = static_cast<ShardType>(type)};
}

// The part after the first underscore names the picture: "resources_gift" gives "gift". Without
// such a part the line is dropped.
std::optional<Reward> PictureReward(const QString& id) {
  const QString picture = id.section('_', 1, 1);
  if (picture.isEmpty()) return std::nullopt;
  return Reward{.Id = picture, .RewardType = ResourcesSprite};
}

std::optional<Reward> ItemReward(const QString& id, Qt::CaseSensitivity sensitivity) {
  const auto kind = Stats::KindOf(id, sensitivity);
  // An id recognised as a frame must also pass `IsFrameId`, or the line is dropped.
  if (!kind || (kind == Stats::Type::Frame && !IsFrameId(id))) return std::nullopt;
  // The stats may be null for an item that the app does not know. The reward is still returned, so
  // that a claimed one reaches the inventory.
  return Reward{.RewardType = GenericRewardType::Item,
                .ItemStats = Unlockables::Shipped().FindStatsObjectWithId(id, *kind),
                .StatsType = *kind};
}

// The order of the tests decides an id that holds several of the words.
std::optional<Reward> ReadClaimed(const QString& id) {
  // The keys are lower case because the id is lowered before the lookup.
  static const Words words = {{"coin", Coins},
                              {"coins", Coins},
                              {"voice", Voice},
                              {"gem", Gem},
                              {"gems", Gem},
                              {"minigamecurrency", MiniGameCurrency},
                              {"no_ads", NoAds},
                              {"removeads", RemoveAds},
                              {"season_pass", SeasonPass}};
  const QString lower = id.toLower();
  if (auto reward = FromWord(words, lower)) return reward;
  // The helpers get the id as received, with its case intact, and are told to ignore case where it
  // matters.
  if (lower.contains("_box")) return BoxReward(id, Qt::CaseInsensitive);
  if (lower.contains("shards")) return ShardsReward(id);
  if (lower.contains("resources")) return PictureReward(id);
  return ItemReward(id, Qt::CaseInsensitive);
}

std::optional<Reward> ReadOffered(const QString& id, bool withPasses) {
  static const Words words = {
      {"Coins", Coins}, {"Voice", Voice}, {"Gems", Gem}, {"RemoveAds", RemoveAds}};
  if (auto reward = FromWord(words, id)) return reward;
  if (id.contains("_Box")) return BoxReward(id, Qt::CaseSensitive);
  // Without passes, such an id goes on to the tests below like any other.
  if (withPasses && id.contains("no_ads")) return Reward{.RewardType = NoAds};
  if (withPasses && id.contains("season_pass")) return Reward{.RewardType = SeasonPass};
  if (id.section('_', 0, 0) == "Shards") return ShardsReward(id);
  return ItemReward(id, Qt::CaseSensitive);
}

std::vector<Reward> ReadOffer(const std::vector<RewardItem>& items, bool withPasses) {
  std::vector<Reward> rewards;
  for (const RewardItem& item : items) {
    auto reward = ReadOffered(item.Id, withPasses);
    if (!reward) continue;
    reward->Amount = item.Amount;
    rewards.push_back(*reward);
  }
  return rewards;
}

}  // namespace

std::vector<Reward> ReadRewardItems(const std::vector<RewardItem>& items) {
  std::vector<Reward> rewards;
  for (const RewardItem& item : items) {
    auto reward = ReadClaimed(item.Id);
    if (!reward) continue;
    // A picture reward already holds the picture's name, which the full id would overwrite. For
    // items this id is the one that `ConsumeRewardItems` adds to the inventory.
    if (reward->RewardType != ResourcesSprite) reward->Id = item.Id;
    reward->Amount = item.Amount;
    rewards.push_back(*reward);
  }
  return rewards;
}

std::vector<Reward> ConsumeRewardItems(const std::vector<RewardItem>& items) {
  std::vector<Reward> rewards = ReadRewardItems(items);
  for (const Reward& reward : rewards) {
    // With no inventory present the items are not added, yet the rewards are still returned for
    // display.
    if (reward.RewardType == GenericRewardType::Item && LocalPlayer::Inventory()) {
      LocalPlayer::Inventory()->AddItem(reward.Id, reward.Amount);
    }
  }
  return rewards;
}

std::vector<Reward> ConsumeRewardItems(const RewardItemsInfo& info) {
  return ConsumeRewardItems(info.Items);
}

std::vector<Reward> ReadOfferRewards(const std::vector<RewardItem>& items) {
  return ReadOffer(items, /*withPasses=*/true);
}

std::vector<Reward> ReadFirstTimeOfferRewards(const std::vector<RewardItem>& items) {
  return ReadOffer(items, /*withPasses=*/false);
}

// Plain currencies must match as a whole, shards by part of the id: "Coins" and "Shards_2" are
// currencies, "Rare_Box" is not.
bool IsCurrency(const QString& id) {
  static const QStringList words = {"coin", "coins", "voice", "gem", "gems", "minigamecurrency"};
  return words.contains(id, Qt::CaseInsensitive) || id.contains("shards", Qt::CaseInsensitive);
}
