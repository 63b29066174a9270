/*
 * Turns a reward into what its tile shows: icon, tint, shard border, frame level and an amount
 * line. The public setters differ in the line they choose, long with a name or short, and in
 * whether the frame level comes from the reveal. `SetIcon` runs first and can turn a reward down,
 * in which case the line keeps its earlier text.
 */
#include "economy/reveal/generic_reward_item.h"

#include "economy/reveal/reward_look.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"

namespace {

using enum GenericRewardType;

constexpr int kLongLine = 5;

QString ShortLine(const Reward& reward) {
  if (reward.RewardType == RemoveAds) return Language::Pick("No Ads", "إعلانات");
  if (reward.RewardType != Item) return IsolateNumber(Extensions::ToAddedKFormat(reward.Amount));
  // A negative amount marks an item that is kept for good; otherwise the amount of an item is a
  // number of days.
  return reward.Amount < 0 ? PermanentText() : Extensions::ToAddedDays(reward.Amount);
}

QString LongLine(const Reward& reward) {
  const auto counted = [&](const QString& english, const QString& arabic) {
    return Language::Pick(Extensions::ToAddedAmountLines(reward.Amount, english, arabic));
  };
  switch (reward.RewardType) {
    case Coins:
      // Gold is not counted: the word stays as it is after any amount.
      return counted("Coins", "# الذهب");
    case Voice:
      return counted("Voice Tickets",
                     "بطاقة صوت واحدة|بطاقتا صوت|# بطاقات صوت|# بطاقة صوت|# بطاقة صوت");
    case Gem:
      return counted("Gems", "جوهرة واحدة|جوهرتان|# جواهر|# جوهرة|# جوهرة");
    case Box:
      return counted("Boxes", "صندوق واحد|صندوقان|# صناديق|# صندوقًا|# صندوق");
    case Shards:
      return Language::Pick(Extensions::ToSeparatedLineUnitStrings(reward.Amount, {"Shard", "قطعة"},
                                                                   {"Shards", "قطع"}));
    default:
      // Without stats there is no name to add, so removed adverts, for one, read "No Ads" here
      // too.
      if (!reward.ItemStats) return ShortLine(reward);
      // Arabic puts its adjective after the noun: the item's name, then how long it is kept.
      return Language::IsArabic() ? NameOf(*reward.ItemStats) + '\n' + ShortLine(reward)
                                  : ShortLine(reward) + '\n' + NameOf(*reward.ItemStats);
  }
}

QColor BorderOf(const Reward& reward) {
  const auto& shards = Unlockables::Shipped().ShardData;
  const auto found = std::ranges::find(shards, reward.ShardType, &ShardData::Type);
  // The border is for shards alone; another kind, an unlisted shard type or a colour that does not
  // parse leaves it transparent.
  if (reward.RewardType != Shards || found == shards.end()) return Qt::transparent;
  return ParseColor(found->BorderColor).value_or(Qt::transparent);
}

}  // namespace

void GenericRewardItem::SetItem(const Reward& reward, bool activeHolder) {
  if (!dontDesableHolder) set_holderActive(activeHolder);
  // The holder has been switched by now even if the reward is turned down.
  if (!SetIcon(reward)) return;
  set_amount(LongLine(reward));
  set_longAmount(true);
}

void GenericRewardItem::SetItemWithoutNames(const Reward& reward, bool activeHolder) {
  if (!dontDesableHolder) set_holderActive(activeHolder);
  SetShortForm(reward);
}

void GenericRewardItem::SetItemForPreview(const Reward& reward) {
  // A preview lights the frame's gems without the reveal's full-screen animation.
  SetShortForm(reward, false);
  // An empty id for everything but items, since `ShowInfo` raises whatever id is set here.
  set_previewId(reward.RewardType == Item ? reward.Id : QString());
}

void GenericRewardItem::SetShortForm(const Reward& reward, bool reveal) {
  if (!SetIcon(reward, reveal)) return;
  set_amount(ShortLine(reward));
  // Items take the wide form at any length. For the rest the finished text is measured, so "No
  // Ads", with six characters, is wide as well.
  set_longAmount(reward.RewardType == Item || amount().size() >= kLongLine);
}

// False for the kinds that only the reveal shows.
bool GenericRewardItem::SetIcon(const Reward& reward, bool reveal) {
  for (GenericRewardType other : {ResourcesSprite, MiniGameCurrency, NoAds, SeasonPass}) {
    if (reward.RewardType == other) return false;
  }
  // A reward without a picture keeps the icon that the tile already has, while the tint, border
  // and level below are still replaced.
  if (const QString picture = PictureOf(reward); !picture.isEmpty()) set_icon(picture);
  set_tint(TintOf(reward));
  set_shardBorder(BorderOf(reward));
  set_frameLevel(reveal ? RevealFrameLevel(reward) : FrameLevelOf(reward));
  return true;
}
