/*
 * Runs the gift panel as a chain of timed routines that move `stage` from the cover to the choice
 * and, while days remain, to the summary. A tap on the cover leads to boxes or bundles, a choice
 * starts the claim, and the reply fills and reveals the rewards before another tap goes on.
 * `coverTap_`, `boxTaps_`, `claiming_` and `tapAction_` decide which taps count at each point.
 * `ResetObjects` returns all of this to the start, both when the panel opens and when it is turned
 * off.
 */
#include "store/churn/churn_panel.h"

#include "account/player/pelmora_player.h"
#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/generic_reward_item.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "framework/library/extensions.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "kits/analytics.h"
#include "kits/store/store_kit.h"
#include "store/churn/churn_bundle_item.h"

namespace {

// Days count from 0 in the code, so 2 is the third day; captions and event names add one.
constexpr int kLastDay = 2;
constexpr double kTapScaleSeconds = 0.5;

using RemoteValues = FirebaseRemoteConfigClient::RemoteConfigValues;

int Segment() { return static_cast<int>(RemoteValues::ChurnSegment); }

}  // namespace

ChurnPanel::ChurnPanel()
    : Screen(Layer::Dialog, false),
      bundles_(new ObjectList(this)),
      rewards_(new ObjectList(this)) {}

// The panel lives under the popup UI and is made on first use; later calls find the same one.
ChurnPanel* ChurnPanel::Instance() {
  auto* popups = GenericPopUpUi::Instance();
  auto* panel = popups->Find<ChurnPanel>();
  return panel ? panel : popups->Add<ChurnPanel>();
}

void ChurnPanel::ShowFirst(Layout layout) {
  ResetObjects();
  set_tablet(layout == Layout::Tablet);
  // Shown to the player, whether or not the profile's record says so yet.
  if (const ChurnData& churn = PelmoraPlayer::Stats().ChurnData; !churn.Dum_Date.isEmpty()) {
    Analytics::SetUserProperty("ChurnValue", QString::number(churn.percentage));
  }
  BringToFront();
  set_shown(true);
  Start(_ShowFirst());
}

Routine ChurnPanel::_ShowFirst() {
  co_await Seconds(1);
  // Kept from before this showing's claim, because `_ShowThird` uses it to tell a second day that
  // was claimed from one that was missed.
  lastClaimedRewardIndex = PelmoraPlayer::Stats().LastChurnClaimedIndex;
  set_stage(Cover);
  coverTap_ = true;
}

void ChurnPanel::ShowSecond() {
  // Taking the flag lets one tap through: taps in the first second, before `_ShowFirst` sets it,
  // and repeated taps do nothing.
  if (!std::exchange(coverTap_, false)) return;
  set_stage(Choice);
  day = PelmoraPlayer::Stats().CurrentChurnDay();
  // A day past the third falls back to the first, which also keeps the index into `productsIds` in
  // range.
  if (day > kLastDay) day = 0;
  // The text already shown is the fallback, so it stays when neither the catalogue nor the store
  // has a price.
  set_priceText(LocalizedPrice(productsIds[day], priceText()));
  set_dayText(DayCaption(day));
  // Segment 0 chooses among the three boxes, any other segment among the day's bundles.
  Start(Segment() != 0 ? SecondSegment() : FirstSegment());
}

QString ChurnPanel::DayCaption(int day) {
  return Language::IsArabic() ? FixRtlLetters(Format("يوم {0}", day + 1))
                              : Format("Day {0}", day + 1);
}

Routine ChurnPanel::FirstSegment() {
  boxTaps_ = true;
  co_await Seconds(1);
  set_bundlesShown(false);
  set_boxesShown(true);
  co_await Seconds(0.8);
  set_boxesIn(true);
}

// The box number, 1 to 3, only drives the view; the claim does not send it.
void ChurnPanel::ChooseBox(int box) {
  if (!boxTaps_ || box < 1 || box > 3) return;
  boxTaps_ = false;
  set_chosenBox(box);
  ClaimingBehavior();
}

Routine ChurnPanel::SecondSegment() {
  set_boxesShown(false);
  set_bundlesShown(true);
  co_await Seconds(1);
  const auto catalogue = Catalogue::Current;
  const auto& days =
      catalogue ? catalogue->ChurnBundleRewards : std::vector<Pelmora_RewardItemDataObjectList>();
  // Without any day of bundles there is nothing to choose; the claim's failure closes the panel.
  if (days.empty()) {
    Failed(-1);
    co_return;
  }
  // A catalogue with fewer days than the gift repeats its last one: with two days listed, day 2
  // becomes index 1.
  if (day >= int(days.size())) day = int(days.size()) - 1;
  const auto& dayBundles = days[size_t(day)].DataObject;
  for (size_t j = 0; j < dayBundles.size(); ++j) {
    auto* item = Add<ChurnBundleItem>();
    item->Init(dayBundles[j].Data, int(j));
    item->Selected.Subscribe(this, [this](int index) { ChooseBundle(index); });
    bundleItems_.push_back(item);
    bundles_->Append(item);
  }
  co_await Seconds(0.2);
  // The bundles rise one after another, half a second apart: the first 1.2 seconds after the
  // routine starts, the third at 2.2.
  for (ChurnBundleItem* item : bundleItems_) {
    item->set_risen(true);
    co_await Seconds(0.5);
  }
}

void ChurnPanel::ChooseBundle(int index) {
  if (claiming_ || index < 0 || index >= int(bundleItems_.size())) return;
  // A bundle that has not risen yet cannot be picked, though those already up can be while the
  // rest still follow.
  if (!bundleItems_[size_t(index)]->risen()) return;
  SelectedBundleIndex = index;
  for (ChurnBundleItem* item : bundleItems_) {
    item->set_picked(item->index() == index);
    item->set_cellVisible(item->index() == index);
  }
  ClaimingBehavior();
}

void ChurnPanel::ClaimingBehavior() {
  // Stays set until `ResetObjects`, so one showing starts one claim at most, however often the
  // player taps.
  if (std::exchange(claiming_, true)) return;
  set_holderShown(false);
  set_chosenMoved(true);
  Start(ClaimChurnRewards());
}

Routine ChurnPanel::ClaimChurnRewards() {
  co_await Seconds(0.5);
  // Built now from the day that was offered and copied into the reply, since this routine has
  // ended by the time the reply comes. Day 0 logs "Churn_Day1_Claimed".
  const QString rewardId = Format("Churn_Day{0}_Claimed", day + 1);
  GenericPopUp::ShowLoadingOverGenericPanels(0);
  PelmoraCloudMethods::ClaimChurnRewardItems(SelectedBundleIndex, Segment(),
                                             Bind([this, rewardId](const RewardItemsInfo& info) {
                                               GenericPopUp::HideLoadingOverGenericPanels();
                                               OnlineManager::LogEvent(rewardId);
                                               Claimed(info);
                                             }),
                                             Bind([this](int status) { Failed(status); }));
}

void ChurnPanel::Claimed(const RewardItemsInfo& info) {
  Start(PopulateRewards(ConsumeRewardItems(info)));
}

void ChurnPanel::Failed(int) {
  GenericPopUp::HideLoadingOverGenericPanels();
  GenericPopUp::HideGenericReward();
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"), true);
}

Routine ChurnPanel::PopulateRewards(std::vector<Reward> rewards) {
  co_await Seconds(0.5);
  for (const Reward& reward : rewards) {
    auto* tile = Add<GenericRewardItem>();
    tile->SetItem(reward, false);
    rewardItems_.push_back(tile);
    rewards_->Append(tile);
  }
  for (size_t i = 0; i < rewardItems_.size(); ++i) {
    co_await Seconds(0.1);
    rewardItems_[i]->SetItem(rewards[i], true);
    set_revealed(int(i) + 1);
    AudioManager::PlaySFX(GenericRewardItem::clip, 1);
    co_await Seconds(1);
  }
  // Read afresh, since `ShowSecond` or `SecondSegment` may have lowered `day` to fit their lists.
  // From the third day on, the tap closes the panel instead of opening the summary.
  day = PelmoraPlayer::Stats().CurrentChurnDay();
  Start(OfferTap([this] {
    if (day >= kLastDay) return Hide();
    ShowThird();
  }));
}

Routine ChurnPanel::OfferTap(std::function<void()> action) {
  // Emptied while the hint grows, so a tap takes effect only once the hint is at full size.
  tapAction_ = {};
  co_await Tween::To(tapToContinueScale_property(), 1, kTapScaleSeconds);
  tapAction_ = std::move(action);
}

void ChurnPanel::TapToContinue() {
  // The action is taken out before it runs, so a second tap finds nothing, and the action may
  // itself offer a new tap.
  const auto action = std::exchange(tapAction_, {});
  if (!action) return;
  set_tapToContinueScale(0);
  action();
}

Routine ChurnPanel::_ShowThird() {
  QStringList prices;
  for (const QString& product : productsIds) prices << LocalizedPrice(product);
  set_prices(prices);
  set_done3(day == 2);
  // On day 1 the second gift counts as claimed, and this must come before the two lines below that
  // read it. On day 2 the index from the opening decides: 0 marks the second day missed, anything
  // else done.
  if (day == 1) lastClaimedRewardIndex = 1;
  set_done2(day >= 1 && lastClaimedRewardIndex != 0);
  set_missed2(day == 2 && lastClaimedRewardIndex == 0);
  set_timerShown(day < 2);
  set_stage(Summary);
  if (timerShown()) Start(CountDown());
  co_await Seconds(1);
  Start(OfferTap([this] { Hide(); }));
}

// Till the next day's gift can be claimed, a day after the last claim; it stops at zero.
Routine ChurnPanel::CountDown() {
  const JDateTime next{PelmoraPlayer::Stats().LastChurnClaimedDate.value + 24 * 3600 * 1000LL};
  while (stage() == Summary) {
    const QString left = Extensions::GetTimeLeftInHours(next, "{1:D2}:{2:D2}:{3:D2}");
    // A minus sign means that the moment has passed; it shows as zero and ends the countdown.
    set_timerText(left.contains('-') ? "00:00:00" : left);
    if (left.contains('-') || left == "00:00:00") co_return;
    co_await RealSeconds(1);
  }
}

void ChurnPanel::Hide() {
  GenericPopUp::HideGenericReward();
  After(0.5, [] { NewGenericRewardsPanel::CheckMysteryBoxes(); });
}

void ChurnPanel::TurnOff() {
  if (!shown()) return;
  set_shown(false);
  ResetObjects();
}

void ChurnPanel::ResetObjects() {
  // First of all, because the routines walk `bundleItems_` and `rewardItems_` across their waits
  // and must not resume once the tiles below are destroyed.
  StopRoutines();
  tapAction_ = {};
  claiming_ = boxTaps_ = coverTap_ = false;
  set_stage(Hidden);
  set_boxesShown(false);
  set_bundlesShown(false);
  set_boxesIn(false);
  set_holderShown(true);
  set_chosenBox(0);
  set_chosenMoved(false);
  set_revealed(0);
  set_tapToContinueScale(0);
  set_timerShown(false);
  // The lists let go of the tiles before these are destroyed.
  bundles_->Clear();
  rewards_->Clear();
  for (ChurnBundleItem* item : bundleItems_) item->Destroy();
  for (GenericRewardItem* tile : rewardItems_) tile->Destroy();
  bundleItems_.clear();
  rewardItems_.clear();
}

// Later sources win: the fallback, then the catalogue's price less a cent, then the store's own
// price when localized currency is on. The store's price is shown in full here: 1870 cents count
// as 18.7.
QString ChurnPanel::LocalizedPrice(const QString& productId, const QString& fallback) {
  QString text = fallback;
  const auto catalogue = Catalogue::Current;
  if (catalogue) {
    const auto& tickets = catalogue->VoiceTicketPurchases;
    const auto found = std::ranges::find(tickets, productId, &VoiceTicktesIAP::ProductId);
    if (found != tickets.end()) text = Format("${0:0.00}", found->Price - 0.01);
  }
  if (RemoteValues::LocalizedCurrency) {
    const auto& products = Purchaser::ListedProducts();
    const auto product = std::ranges::find(products, productId, &StoreProduct::id);
    if (product != products.end()) {
      text = Format("{0} {1:0.##}", FixRtlLetters(product->isoCurrencyCode),
                    product->priceCents / 100.0);
    }
  }
  return text;
}
