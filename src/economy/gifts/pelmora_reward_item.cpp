/*
 * Turns a reward record into what one cell shows, and claims the calendar's gift from the cloud.
 * InitRewardData does the shared part, from the id to the picture and amount text; the calendar
 * and generic entry points call it first and then add the day state or the shadow text. It also
 * leaves the item id that OpenInfo later hands to the preview. Redeem works from its arguments and
 * the reply alone, not from what the cell shows.
 */
#include "economy/gifts/pelmora_reward_item.h"

#include "app/online_manager.h"
#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/preview/items_preview.h"
#include "economy/reveal/reward_look.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"

namespace {

// An item with this amount is given for good; its other amounts are counts of days.
constexpr int kPermanent = -1;
const VlDebugLogger DebugLogger("[Pelmora_RewardItem]:");

// The name must match exactly, case included. An unknown one gives nullopt, and InitRewardData
// then leaves the icon as it was and the amount as a plain number.
std::optional<Stats::Type> TypeNamed(const QString& name) {
  static const std::map<QString, Stats::Type> kTypes = {{"Battleground", Stats::Type::Battleground},
                                                        {"Cardback", Stats::Type::Cardback},
                                                        {"Character", Stats::Type::Character},
                                                        {"Gift", Stats::Type::Gift},
                                                        {"Marble", Stats::Type::Marble},
                                                        {"Frame", Stats::Type::Frame},
                                                        {"Bundle", Stats::Type::Bundle},
                                                        {"Bubble", Stats::Type::Bubble},
                                                        {"FontColor", Stats::Type::FontColor}};
  const auto found = kTypes.find(name);
  return found == kTypes.end() ? std::nullopt : std::optional(found->second);
}

// The item's catalogue picture; empty for the kinds that have none to show here.
QString ItemPicture(const QString& id, Stats::Type type) {
  Reward reward{.Id = id, .Amount = 1, .RewardType = GenericRewardType::Item, .StatsType = type};
  reward.ItemStats = Unlockables::Shipped().FindStatsObjectWithId(id, type);
  // Without stats there is no picture, and the caller keeps the icon already set.
  return reward.ItemStats ? PictureOf(reward) : QString();
}

}  // namespace

void Pelmora_RewardItem::InitSevenDaysLoginReward(const Pelmora_RewardItemData& data,
                                                  int claimedIndex) {
  SetActive(true);
  // rewardIndex counts from 0 and claimedIndex is a number of days. With 3 claimed, cells 0 to 2
  // are claimed, cell 3 is ready and reads "TODAY", and cell 4 reads "DAY 5".
  set_claimed(rewardIndex() < claimedIndex);
  set_readyToClaim(rewardIndex() == claimedIndex);
  InitRewardData(data);
  // Needs InitRewardData to have run, since that sets itemId_. Currencies and boxes leave the id
  // empty and so get no info button.
  set_infoShown(data.Amount == kPermanent && !itemId_.isEmpty());
  const bool arabic = Language::IsArabic();
  set_dayTextColored(readyToClaim());
  if (readyToClaim()) {
    set_dayText(arabic ? FixRtlLetters("اليوم") : "TODAY");
  } else {
    const QString day = QString::number(rewardIndex() + 1);
    set_dayText(arabic ? FixRtlLetters("يوم " + day) : "DAY " + day);
  }
}

void Pelmora_RewardItem::InitRewardData(const Pelmora_RewardItemData& data) {
  static const QStringList kBoxes = {"boxes/normal", "boxes/rare", "boxes/legendary"};
  const QString& id = data.Id;
  const QString amount = QString::number(data.Amount);
  set_amountText(amount);
  // Cleared on every fill, so that a cell filled again with a currency does not keep the id of its
  // earlier item.
  itemId_.clear();
  if (id == "Coin" || id == "Coins") {
    set_icon("currency/coins_2");
    // Currencies and boxes hide the cell at zero or below. The item branch leaves visibility
    // alone, because there -1 is a valid amount.
    set_cellVisible(data.Amount > 0);
  } else if (id == "Voice") {
    set_icon("currency/voice_tickets");
    set_cellVisible(data.Amount > 0);
  } else if (id == "Gem" || id == "Gems") {
    set_icon("currency/gems_2");
    set_cellVisible(data.Amount > 0);
  } else if (id.contains("_Box")) {
    // Any id with "_Box" in it that is neither the rare nor the legendary one takes the normal
    // box.
    set_icon(kBoxes[id == "Rare_Box" ? 1 : id == "Legendary_Box" ? 2 : 0]);
    set_cellVisible(data.Amount > 0);
  } else if (const QString kind = id.section('_', 0, 0); kind == "Shards") {
    DebugLogger.LogError("wrong id");
  } else if (const std::optional<Stats::Type> type = TypeNamed(kind)) {
    if (const QString picture = ItemPicture(id, *type); !picture.isEmpty()) set_icon(picture);
    itemId_ = id;
    const bool arabic = Language::IsArabic();
    if (data.Amount == kPermanent) {
      set_amountText(arabic ? FixRtlLetters("دائم") : "Permanent");
    } else {
      // In Arabic the count and the word agree: "7 أيام", "يومان".
      const QString days = Format(Translation::Get("Seven-Days-Item-Days"), data.Amount);
      set_amountText(arabic ? FixRtlLetters(days) : days);
    }
  }
}

void Pelmora_RewardItem::InitGenericReward(const Pelmora_RewardItemData& data) {
  InitRewardData(data);
  // Copied after the fill, because an item replaces the plain number with "Permanent" or a day
  // count.
  set_amountShadowText(amountText());
}

void Pelmora_RewardItem::OpenInfo() {
  // Only InitSevenDaysLoginReward sets infoShown, so a cell filled just by InitGenericReward opens
  // nothing.
  if (!infoShown()) return;
  if (auto* preview = LevelThreeParent::Get<ItemsPreview>()) preview->Show(itemId_);
}

void Pelmora_RewardItem::Redeem(const QString& day, bool watchAds, VoidCallback done) {
  PelmoraCloudMethods::ClaimSevenDaysRewardItems_V2(
      watchAds ? 1 : 0, Bind([day, done](const RewardItemsInfo& reply) {
        // The caller put the loading veil up before the request, so both outcomes take it down
        // first.
        GenericPopUp::HideLoading();
        OnlineManager::LogEvent("Seven_Days_Claimed", "Day", day);
        GenericPopUp::ShowGenericReward(Translation::Get("Daily_Gift_V2"), done,
                                        ConsumeRewardItems(reply));
      }),
      Bind([done](int) {
        GenericPopUp::HideLoading();
        FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                 Translation::Get("General-Error-Occurred-Title"));
        // On success the reward popup is handed the callback; on failure it runs here, and it may
        // be empty because Redeem defaults it.
        if (done) done();
      }));
}
