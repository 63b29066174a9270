/*
 * Decides how a reward looks: its picture, tint, name and the gems lit on a frame. The functions
 * start from the reward's type, and for items go through `ItemAs`, which yields the concrete stats
 * or null. Nearly all of them only read; `RevealFrameLevel` also starts an animation, so it
 * belongs to a reveal and not to a plain tile.
 */
#include "economy/reveal/reward_look.h"

#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "economy/reveal/animations_panel.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/files.h"
#include "engine/text.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"

namespace {

// A marble set with three pictures can still be tinted; one with four stays white.
constexpr size_t kMostTintedPictures = 3;

// The cast is unchecked, so type and kind are compared first. The result is also null when the
// item has no stats, which lets callers test one pointer for both cases.
template <class Kind>
const Kind* ItemAs(const Reward& reward) {
  const bool matches =
      reward.RewardType == GenericRewardType::Item && reward.StatsType == Kind::kKind;
  return matches ? static_cast<const Kind*>(reward.ItemStats) : nullptr;
}

// At most one of these casts succeeds, as a reward has a single kind. A marble set is shown by its
// first picture, and an unknown item gives an empty string.
QString ItemPicture(const Reward& reward) {
  if (const auto* board = ItemAs<BattlegroundStats>(reward)) return board->storeImage;
  if (const auto* back = ItemAs<CardbackStats>(reward)) return back->image;
  if (const auto* character = ItemAs<CharacterStats>(reward)) return character->image;
  if (const auto* gift = ItemAs<GiftStats>(reward)) return gift->image;
  if (const auto* frame = ItemAs<Frame>(reward)) return frame->frame;
  const auto* marbles = ItemAs<MarbleSetStats>(reward);
  return marbles && !marbles->marbleImages.empty() ? marbles->marbleImages.front() : QString();
}

QString ShardPicture(ShardType type) {
  const auto& shards = Unlockables::Shipped().ShardData;
  const auto found = std::ranges::find(shards, type, &ShardData::Type);
  return found == shards.end() ? "shards/any" : found->Image;
}

// The name comes from the server, so it may only ever pick one of the shipped pictures.
QString ShippedPicture(const QString& name) {
  // Word characters and hyphens in parts joined by single slashes: "currency/token" passes, while
  // "../token" fails on its dots. The pattern is tested before the name is used for a lookup.
  static const QRegularExpression kPlainName(R"(\A[\w-]+(/[\w-]+)*\z)");
  return kPlainName.match(name).hasMatch() && Content::HasPicture(name) ? name : "icons/gift";
}

}  // namespace

QString PictureOf(const Reward& reward) {
  using enum GenericRewardType;
  static const QStringList kBoxes = {"boxes/normal", "boxes/rare", "boxes/legendary"};
  switch (reward.RewardType) {
    case Coins:
      return "currency/coins_2";
    case Voice:
      return "currency/voice_tickets";
    case Gem:
      return "currency/gems_2";
    case MiniGameCurrency:
      return ShippedPicture(NewGenericRewardsPanel::MiniGameCurrencyPicture);
    case RemoveAds:
    case NoAds:
      return "currency/no_ads";
    case SeasonPass:
      return "currency/season_pass";
    case Box:
      // An index outside the list falls back to the normal box: 2 gives "boxes/legendary", 3 gives
      // "boxes/normal".
      return kBoxes.value(reward.graphicIndex, kBoxes.front());
    case Shards:
      return ShardPicture(reward.ShardType);
    case ResourcesSprite:
      return ShippedPicture(reward.Id);
    case Item:
      return ItemPicture(reward);
  }
  return {};
}

QColor TintOf(const Reward& reward) {
  const auto* set = ItemAs<MarbleSetStats>(reward);
  if (!set || set->marbleImages.size() > kMostTintedPictures || set->marbleColors.empty()) {
    return Qt::white;
  }
  // A colour that cannot be parsed leaves the picture untinted.
  return ParseColor(set->marbleColors.front()).value_or(Qt::white);
}

QString NameOf(const Stats& item) {
  return Language::Pick(QStringList(item.Names.begin(), item.Names.end()));
}

QString PermanentText() { return Language::Pick("Permanent", "دائم"); }

// A frame that the player does not own is shown at its highest level. With a maximum of 5, an
// owned level of 7 is clamped to 5, and an unowned frame also gives 5.
int FrameLevelOf(const Reward& reward) {
  const auto* frame = ItemAs<Frame>(reward);
  if (!frame || !frame->HasLevels()) return 0;
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  const InventoryItem* owned = inventory ? inventory->GetItem(frame->Id) : nullptr;
  return owned ? std::clamp(owned->ItemLevel, 0, frame->MaxLevel()) : frame->MaxLevel();
}

int RevealFrameLevel(const Reward& reward) {
  const int level = FrameLevelOf(reward);
  const auto* frame = ItemAs<Frame>(reward);
  // Levels count from 1 and the assets from 0, so level 3 plays entry 2. Level 0, or a level
  // without an asset, plays nothing.
  if (frame && level >= 1 && level <= std::ssize(frame->skeletonDataAssets)) {
    AnimationsPanel::Instance()->Show(frame->skeletonDataAssets[level - 1], frame->clips,
                                      NameOf(*frame));
  }
  return level;
}
