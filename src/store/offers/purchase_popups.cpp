/*
 * Keeps the list of merged offers and decides which purchase popup the menu puts in the popup
 * queue. CheckOffers fills the list once the purchaser is ready, and Offers hands it out.
 * ShowPurchasePopup queues the first-time offer until it has been bought; the bundle path asks for
 * a monthly bundle first and steps down to shorter ones as the answers come in.
 */
#include "store/offers/purchase_popups.h"

#include "account/player/pelmora_player.h"
#include "app/catalogue/game_data.h"
#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/purchases/purchaser.h"
#include "engine/random.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "store/offers/generic_buy_popup.h"

namespace PurchasePopups {
namespace {

using Duration = BundleData::BundleDuration;

// The one list behind CheckOffers and Offers. CheckOffers replaces its contents, so references to
// single offers must not be kept across a refresh.
std::vector<MergedOffer>& Merged() {
  static std::vector<MergedOffer> offers;
  return offers;
}

void ShowOffer() {
  // TODO(store): the offers popup, with a one-time offer first and else one at random.
}

void QueueBundle(const BundleData& bundle) {
  QueuingManager* queue = QueuingManager::Instance();
  // The bundle is captured by value, because the queue may run this long after the caller's
  // catalogue is released.
  queue->Enqueue(queue->Bind([bundle] {
    GenericBuyPopup* popup = LevelThreeParent::Get<GenericBuyPopup>();
    // Without a popup nothing would ever close and advance the queue, so the turn is given back
    // here.
    if (!popup) return QueuingManager::Instance()->Dequeue();
    popup->ShowBundle(bundle);
  }));
}

}  // namespace

Routine CheckOffers() {
  // Copied before the wait, so the merge uses the schedule as it stood at the call, while the
  // catalogue and the time are read after it. The early returns leave the earlier list in place.
  const std::optional<RemoteLoadedOffers> schedule = RemoteValues::RemoteLoadedOffers;
  if (!schedule) co_return;
  co_await Until([] { return Purchaser::Instance() && Purchaser::Instance()->IsInitialized(); });
  const std::shared_ptr<const GameData> catalogue = GameStatics::GameData;
  if (!catalogue) co_return;
  Merged() =
      OfferSchedule::MergeOffers(catalogue->Offers, *schedule, JDateTime::NowTimestamp().value);
  // TODO(store): add the offers that have started, are not one-time and are not bought to the
  // offers panel, and open it by itself as often as the remote setting allows.
}

const std::vector<MergedOffer>& Offers() { return Merged(); }

void ShowPurchasePopup() {
  const std::shared_ptr<const GameData> catalogue = GameStatics::GameData;
  if (!catalogue) return;
  const ProfileStats& stats = PelmoraPlayer::Stats();
  // The store's unlock level holds the popup back only while onboarding is enabled.
  if (RemoteValues::EnableOnboarding && stats.Level() < catalogue->UnlockLevels.Store) return;
  if (std::ranges::find(stats.BoughtOffers, "FirstTimeOffer") == stats.BoughtOffers.end()) {
    QueuingManager* queue = QueuingManager::Instance();
    return queue->Enqueue(queue->Bind([] { ShowFirstTimeOffer(); }));
  }
  Random::Shared().Range(0, 2) == 1 ? ShowOffer() : ShowBundle();
}

// Meant to run as a turn of the popup queue, since it passes the turn on when there is no popup.
void ShowFirstTimeOffer() {
  GameStatics::HappyEvents = 0;
  GenericBuyPopup* popup = LevelThreeParent::Get<GenericBuyPopup>();
  if (!popup) return QueuingManager::Instance()->Dequeue();
  popup->ShowFirstTimeOffer();
}

void ShowBundle() {
  GameStatics::HappyEvents = 0;
  TryShowBundle(Duration::Monthly);
}

void TryShowBundle(Duration duration) {
  const std::shared_ptr<const GameData> catalogue = GameStatics::GameData;
  if (!catalogue) return;
  QueuingManager* owner = QueuingManager::Instance();
  for (const BundleData& bundle : catalogue->Bundles) {
    if (!bundle.IsActive || bundle.Duration != duration) continue;
    // The answer may come after this function has returned and let go of the catalogue, so the
    // bundle is copied into the callback.
    bundle.IsAvailable(owner->Bind([bundle, duration](bool available, JDateTime) {
      if (available) return QueueBundle(bundle);
      // Daily is tested before the step down because it is the shortest duration. The cast below
      // relies on the enum's values rising by one from daily to monthly.
      if (duration == Duration::Daily) return ShowOffer();
      TryShowBundle(Duration(int(duration) - 1));
    }),
                       /*useCache=*/true);
  }
}

}  // namespace PurchasePopups
