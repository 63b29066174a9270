/*
 * Fills the preview panel for one item, slides it in and out, and lets the player wear what they
 * own. ShowPreviewItem stores the item, resets the view and branches to FillOwned or FillForSale,
 * depending on the player's inventory. ShowHideRentPanel moves the panel and ties the back handler
 * to it. A rental that is held gets a countdown routine, which is stopped when another item is
 * shown or the panel closes.
 */
#include "store/tab/store_item_detail.h"

#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "game/looks/unlockables.h"
#include "store/tab/store_shelves.h"

namespace {

const VlDebugLogger DebugLogger("[StorePanelNew]:");

constexpr double kSlideSeconds = 0.25;
constexpr qint64 kMinuteMs = 60 * 1000;

using Currency = Item::CurrencyTypes;

QString Amount(qint64 price) { return Extensions::ToKFormat(price); }

// "Rent for seven days", with the noun that the number takes.
QString ArabicRental(int days) {
  // One and two days have wordings without a digit; other counts print the number, and Format
  // picks among three noun forms.
  if (days == 1) return "استئجار ليوم واحد";
  if (days == 2) return "استئجار ليومين";
  return Format("استئجار لمدة {0:||# أيام|# يومًا|# يوم}", days);
}

}  // namespace

StoreItemDetail::StoreItemDetail()
    : look_(new StoreGridItem(this)),
      bubble_(new StoreGridItem(this)),
      name_(new StoreGridItem(this)),
      ranking_(Add<RankingFlagState>()) {}

qint64 StoreItemDetail::Discounted(qint64 price) {
  // In single precision on the price as a 32-bit number, as the server takes it.
  return qint64(float(qint32(price)) * 0.9f);
}

void StoreItemDetail::ShowHideRentPanel(bool show) {
  // Asking for the state it already has changes nothing, so a repeated opening does not register
  // another handler.
  if (show == shown()) return;
  set_shown(show);
  BackManager::Unregister(back_);
  back_ = 0;
  if (show)
    back_ = BackManager::RegisterBack(Bind([this] {
      // Cleared before closing, so that the nested call does not unregister the ticket whose
      // handler is running.
      back_ = 0;
      ShowHideRentPanel(false);
    }));
  if (!show) countDown_.Stop();
  Tween::To(slide_property(), show ? 0 : 1, kSlideSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

void StoreItemDetail::Leave() { ShowHideRentPanel(false); }

// `stats` must not be null. An id that names no kind is treated as a bundle, which cannot be worn.
void StoreItemDetail::ShowPreviewItem(const Stats* stats, const Item& item) {
  stats_ = stats;
  item_ = item;
  kind_ = Stats::KindOf(stats->Id).value_or(Stats::Type::Bundle);
  // An earlier rental's routine would otherwise go on writing its time over the new item's.
  countDown_.Stop();
  ranking_->Reset();
  ranking_->AnimateFor(item);
  set_seasonDiscount(false);
  set_barred({});
  set_timeLeft({});
  set_avatarUrl(PelmoraPlayer::MiniProfile().AvatarUrl);
  set_playerName(PelmoraPlayer::MiniProfile().DisplayName);
  look_->SetItemStats(stats, item);

  // The chat sample: the item with what the player wears of the other half.
  const Unlockables& all = Unlockables::Shipped();
  const ItemSelection& worn = ItemSelection::Current();
  const Stats* bubble = kind_ == Stats::Type::Bubble
                            ? stats
                            : all.FindStatsObjectWithId(worn.Bubble(), Stats::Type::Bubble);
  const Stats* name = kind_ == Stats::Type::FontColor
                          ? stats
                          : all.FindStatsObjectWithId(worn.FontColor(), Stats::Type::FontColor);
  if (bubble) bubble_->SetItemStats(bubble, {});
  if (name) name_->SetItemStats(name, {});

  const PlayerInventory* inventory = LocalPlayer::Inventory();
  // Without an inventory the item counts as not owned, and is shown for sale.
  const InventoryItem* held = inventory ? inventory->GetItem(item.Id) : nullptr;
  set_owned(held != nullptr);
  if (held) return FillOwned(*held);
  FillForSale();
}

void StoreItemDetail::FillOwned(const InventoryItem& held) {
  set_showMain(false);
  set_showPair(false);
  set_rentTime(held.IsPermenant() ? QStringList{"Owned", "مقتنى"} : QStringList{});
  const bool wearable = kind_ != Stats::Type::Gift && kind_ != Stats::Type::Bundle;
  // What is worn already keeps its button visible but disabled, with the selected text.
  const bool worn = wearable && ItemSelection::Current().Equipped(kind_) == stats_->Id;
  set_selectVisible(wearable);
  set_selectEnabled(!worn);
  set_selectText(Translation::Get(worn ? "Store-Selected" : "Store-Select"));
  if (!held.IsPermenant()) countDown_ = Start(RunCountDown(held.EndDate));
}

void StoreItemDetail::FillForSale() {
  const bool pass = PelmoraPlayer::Stats().HasSeasonPass();
  const bool gems = item_.CurrencyType == Currency::Gem;
  set_selectVisible(false);
  set_forGems(gems);
  // The pair is for gem prices without a pass; pass holders and coin prices get the single button.
  set_showPair(!pass && gems);
  set_showMain(pass || !gems);
  set_mainEnabled(true);
  if (StoreShelves::IsRestricted(item_)) {
    QStringList label = {"Event Only", "من الدوري فقط"};
    // The first matching flag names the reason, so an item that is both coming soon and exchange
    // only reads "Coming Soon". With none of the three set, "Event Only" stays.
    if (item_.IsComingSoon)
      label = {"Coming Soon", "قريبا"};
    else if (item_.IsExchangeOnly)
      label = {"Exchange Only", "من التجميع فقط"};
    else if (item_.IsSeasonPassOnly)
      label = {"Pelmora Pass Only", "من موسم بلمورا فقط"};
    set_rentTime(label);
    set_barred(label);
    set_showPair(false);
    set_showMain(true);
    // The button can be pressed only for exchange items, as it leads to the exchange.
    set_mainEnabled(item_.IsExchangeOnly);
    return;
  }
  const QString price = Amount(item_.Price);
  const QString discounted = Amount(Discounted(item_.Price));
  if (item_.IsPermanent()) {
    set_rentTime({"Permanent", "دائم"});
    // For a permanent item at 1000 gems, a pass holder sees 900 on the single button; without a
    // pass the pair shows 1000 and 900. A coin price is not reduced on the single button.
    const bool reduced = pass && gems;
    set_seasonDiscount(reduced);
    set_mainPrice(reduced ? discounted : price);
    set_adPrice(discounted);
    set_fullPrice(price);
    return;
  }
  // Rentals carry the plain price in all three fields, with or without a pass.
  set_rentTime({Format("Rent For {0} Days", item_.Duration), ArabicRental(item_.Duration)});
  set_mainPrice(price);
  set_adPrice(price);
  set_fullPrice(price);
}

void StoreItemDetail::Select() {
  if (!stats_ || !owned()) return;
  DebugLogger.Log("SwitchItemGroups: (Rental) Selecting " + stats_->Id);
  const bool wearable = kind_ != Stats::Type::Gift && kind_ != Stats::Type::Bundle;
  if (wearable) {
    ItemSelection::Current().Equip(kind_, stats_->Id, ItemSelection::SourceSelection);
  }
  // Refilled after Equip, so that the button reads as selected, and before Leave, which stops the
  // countdown that refilling starts for a rental.
  ShowPreviewItem(stats_, item_);
  Leave();
  emit Changed(false);
}

CountDown RentalCountDown(qint64 leftMs) {
  const qint64 left = std::max<qint64>(leftMs, 0);
  const qint64 seconds = left / 1000;
  const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, '0'); };
  const qint64 minutes = seconds / 60 % 60, hours = seconds / 3600 % 24, days = seconds / 86400;
  // Under an hour the text changes each second: 90500 ms gives "01m 30s". At zero it asks for no
  // further update, while a last part of a second still does.
  if (left < 60 * kMinuteMs)
    return {two(minutes) + "m " + two(seconds % 60) + "s", left ? 1.0 : 0.0};
  // From one hour up to two, a refresh each minute is enough: 5400000 ms gives "01h 30m".
  if (left < 120 * kMinuteMs) return {two(hours) + "h " + two(minutes) + "m", 60};
  if (days >= 1 && left > 24 * 60 * kMinuteMs) {
    // 200000 seconds give "2d 07h 33m": the hours and minutes are what the whole days leave over.
    return {QString::number(days) + "d " + two(hours) + "h " + two(minutes) + "m"};
  }
  return {two(hours) + "h " + two(minutes) + "m"};
}

Routine StoreItemDetail::RunCountDown(JDateTime end) {
  for (;;) {
    // Taken from the clock at each step, so a late wake-up corrects itself instead of adding to a
    // drift.
    const ::CountDown shown = RentalCountDown(end.value - JDateTime::NowTimestamp().value);
    set_timeLeft(shown.text);
    if (shown.again == 0) co_return;
    co_await RealSeconds(shown.again);
  }
}
