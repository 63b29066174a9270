/*
 * Turns a catalogue line or an already read reward into a picture, an amount in two languages and
 * the flags that the view draws by. SetContent chooses by id and SetItemWithoutNames by reward
 * type; only the first can make a line open a preview. Where no picture is found for a box or an
 * item, the line keeps the icon it had.
 */
#include "store/bundles/bundle_content_item.h"

#include "economy/reveal/generic_reward_item.h"
#include "economy/reveal/reward_look.h"
#include "framework/library/extensions.h"
#include "game/looks/unlockables.h"

namespace {

using enum GenericRewardType;

QStringList Both(const QString& text) { return {text, text}; }

// An item's amount is its length in days, and anything below 1 means that it is kept for good.
QStringList Days(int amount) {
  return amount < 1 ? QStringList{"Permanent", "دائم"} : Extensions::ToAbsoluteDaysStrings(amount);
}

// The catalogue's picture of a box, if it has one.
QString BoxPicture(const QString& id) {
  const auto& graphics = Unlockables::Shipped().MysteryBoxData;
  const auto found = std::ranges::find(graphics, id, &MysteryBoxGraphicData::Id);
  return found == graphics.end() ? QString() : found->Image;
}

}  // namespace

void BundleContentItem::SetContent(const RewardItem& item) {
  set_info(false);
  // Stored for every id, but ShowInfo raises it only while info is set, which SetContent does for
  // cosmetics alone.
  previewId_ = item.Id;
  IsBoxItem(item.Id.contains("_Box"));
  if (item.Id == "Coins" || item.Id == "Voice" || item.Id == "Gems") {
    const GenericRewardType type = item.Id == "Coins" ? Coins : item.Id == "Voice" ? Voice : Gem;
    set_icon(PictureOf({.RewardType = type}));
    const QStringList number = Extensions::ToKFormatStrings(item.Amount);
    SetAmount(number, number[0].size() >= kLongLine);
  } else if (item.Id.contains("_Box")) {
    if (const QString picture = BoxPicture(item.Id); !picture.isEmpty()) set_icon(picture);
    const QString plain = QString::number(item.Amount);
    // The digits decide the width: 9999 has four and stays narrow, 10000 has five and goes wide.
    SetAmount(Both(plain), plain.size() >= kLongLine);
  } else if (item.Id == "RemoveAds") {
    set_icon(PictureOf({.RewardType = RemoveAds}));
    SetAmount({"No ADS", "اعلانات"}, true);
  } else {
    // A cosmetic, when its type word is one that the catalogue knows.
    const std::vector<Reward> read = ReadFirstTimeOfferRewards({item});
    // An unknown type word leaves the icon, tint and amount alone, though the info and box flags
    // have already been cleared.
    if (read.empty() || read.front().RewardType != Item) return;
    set_info(true);
    SetAmount(Days(item.Amount), true);
    if (const QString picture = PictureOf(read.front()); !picture.isEmpty()) {
      set_icon(picture);
      set_tint(TintOf(read.front()));
    }
  }
}

void BundleContentItem::SetItemWithoutNames(const Reward& reward) {
  set_info(false);
  // Only a box is drawn as one; a currency has no catalogue record to ask.
  IsBoxItem(reward.RewardType == Box);
  const QStringList number = Extensions::ToKFormatStrings(reward.Amount);
  switch (reward.RewardType) {
    case Coins:
    case Voice:
    case Gem:
    case Shards:
    case Box:
      set_amount(number);
      break;
    case RemoveAds:
      set_amount({"No Ads", "إعلانات"});
      break;
    case Item:
      set_frameLevel(RevealFrameLevel(reward));
      set_tint(TintOf(reward));
      SetAmount(Days(reward.Amount), true);
      break;
    default:
      // Returns before the picture is looked up, so a type not listed above keeps both its icon
      // and its amount.
      return;
  }
  if (const QString picture = PictureOf(reward); !picture.isEmpty()) set_icon(picture);
}

void BundleContentItem::IsBoxItem(bool isBox) { set_box(isBox); }

void BundleContentItem::ShowInfo() {
  if (info()) GenericRewardItem::PreviewWanted.Raise(previewId_);
}

void BundleContentItem::SetAmount(const QStringList& texts, bool wide) {
  set_amount(texts);
  set_longAmount(wide);
}
