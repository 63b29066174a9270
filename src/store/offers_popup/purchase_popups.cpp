/*
 * Joins the remote offer schedule with the catalogue's offers, then decides which purchase popup
 * to put in the popup queue. CheckOffers writes the joined list and its flag, and the later choice
 * of an offer reads both, so it ends quietly until the join is done. Queued steps look their popup
 * up when their turn comes and give the turn back if it is absent. A bundle search is answered by
 * callbacks and can end in an offer instead.
 */
#include "store/offers_popup/purchase_popups.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "engine/random.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "store/bundles/bundle_availability.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers_popup/offer_counts.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/offers_popup.h"

namespace PurchasePopups {
namespace {

using Duration = BundleData::BundleDuration;

constexpr double kOpeningDelay = 2.5;

// The list lives for the whole run and is handed out by reference. A new join replaces its
// contents, so pointers to its elements must not be kept across one.
std::vector<MergedOffer>& Merged() {
  static std::vector<MergedOffer> offers;
  return offers;
}

// Whether the offers have been joined in this run: before that, no offer is chosen.
bool& Joined() {
  static bool joined = false;
  return joined;
}

bool Bought(const MergedOffer& offer) {
  return std::ranges::count(PelmoraPlayer::Stats().BoughtOffers, offer.OfferId) > 0;
}

// Running now, not bought, and either one-time or not.
bool Running(const MergedOffer& offer, qint64 now, bool oneTime) {
  return offer.Started(now) && offer.IsOneTime == oneTime && !offer.TimedOut(now) && !Bought(offer);
}

// Takes the time once, so that the whole list is judged at the same instant, and returns copies,
// which stay valid in queued steps after a later join.
std::vector<MergedOffer> RunningOffers(bool oneTime) {
  const qint64 now = JDateTime::NowTimestamp().value;
  std::vector<MergedOffer> running;
  for (const MergedOffer& offer : Merged()) {
    if (Running(offer, now, oneTime)) running.push_back(offer);
  }
  return running;
}

// Opens the offer in the offers popup when the queue lets it, or gives the turn back.
void QueueOffersPopup(std::function<MergedOffer()> pick,
                      std::function<void(const MergedOffer&)> shown) {
  // Both callbacks run at the popup's turn, not here: an offer that never reached the popup is not
  // recorded as shown.
  QueuingManager* queue = QueuingManager::Instance();
  queue->Enqueue(queue->Bind([pick, shown] {
    OffersPopup* popup = LevelThreeParent::Get<OffersPopup>();
    if (!popup) return QueuingManager::Instance()->Dequeue();
    const MergedOffer offer = pick();
    popup->Show(offer, offer.EndTime());
    shown(offer);
    OnlineManager::LogEvent("viewed_offer");
  }));
}

void ShowRunningOffer() {
  if (!Joined()) return;
  // Reset before the search, so the count goes back to zero even when no offer is found.
  GameStatics::HappyEvents = 0;
  const QStringList shownOnce = OfferCounts::ShownOffers();
  for (const MergedOffer& offer : RunningOffers(/*oneTime=*/true)) {
    if (shownOnce.contains(offer.OfferId)) continue;
    return QueueOffersPopup(
        [offer] { return offer; },
        [](const MergedOffer& shown) { OfferCounts::AddShownOffer(shown.OfferId); });
  }
  const std::vector<MergedOffer> regular = RunningOffers(/*oneTime=*/false);
  if (regular.empty()) return;
  // The offer is drawn at the popup's turn from the copied list. The check for an empty list above
  // must stay, as an index needs at least one offer.
  QueueOffersPopup(
      [regular] { return regular[size_t(Random::Shared().Range(0, int(regular.size())))]; },
      [](const MergedOffer&) {});
}

// Only reads its conditions; TakeAutomaticOpening does the counting.
bool OpensByItself(const OffersPanel& panel) {
  const double interval = RemoteValues::OffersMenuVisitInterval;
  if (OfferCounts::OffersShownThisSession || interval <= 0) return false;
  // The first opening ever skips the session count. After that, an interval of 3 holds the strip
  // back at counts 0, 1 and 2 and lets it open at 3; a fraction is cut off, so 2.5 works as 2.
  if (OfferCounts::HasShownInitialOffersPopup() &&
      OfferCounts::OffersSessionCount() < int(interval)) {
    return false;
  }
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  // During onboarding a missing catalogue counts as locked, because the level that unlocks offers
  // cannot be read.
  if (RemoteValues::EnableOnboarding &&
      (!catalogue || PelmoraPlayer::Stats().Level() < catalogue->UnlockLevels.Offers)) {
    return false;
  }
  return !panel.SmallOffers().empty();
}

void QueueBundle(const BundleData& bundle) {
  QueuingManager* queue = QueuingManager::Instance();
  queue->Enqueue(queue->Bind([bundle] {
    GenericBuyPopup* popup = LevelThreeParent::Get<GenericBuyPopup>();
    if (!popup) return QueuingManager::Instance()->Dequeue();
    popup->ShowBundle(bundle);
  }));
}

}  // namespace

Routine CheckOffers() {
  OffersPanel* panel = LevelThreeParent::Get<OffersPanel>();
  // The schedule is copied before the wait below, so the join uses the one found at the start.
  const std::optional<RemoteLoadedOffers> schedule = RemoteValues::RemoteLoadedOffers;
  if (!schedule) {
    if (panel) panel->FinishLoading();
    co_return;
  }
  co_await Until([] { return Purchaser::Instance() && Purchaser::Instance()->IsInitialized(); });
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  // Looked up again, because the panel found before the wait may be gone by now.
  panel = LevelThreeParent::Get<OffersPanel>();
  if (!catalogue) {
    if (panel) panel->FinishLoading();
    co_return;
  }
  // The join comes before the check for the panel, since the popups need the offers even when
  // there is no strip to fill.
  Merged() =
      OfferSchedule::MergeOffers(catalogue->Offers, *schedule, JDateTime::NowTimestamp().value);
  Joined() = true;
  if (!panel) co_return;
  for (const MergedOffer& offer : RunningOffers(/*oneTime=*/false)) {
    panel->AddOffer(offer, offer.EndTime());
  }
  panel->FinishLoading();
  if (!TakeAutomaticOpening(*panel)) co_return;
  co_await Seconds(kOpeningDelay);
  ShowPeriodicOffersPanel();
}

bool TakeAutomaticOpening(const OffersPanel& panel) {
  if (!OpensByItself(panel)) return false;
  // Set after the check has passed, so a refused opening uses up nothing. The flag stops a second
  // opening in this run, and the count starts again from zero.
  OfferCounts::OffersShownThisSession = true;
  OfferCounts::SetHasShownInitialOffersPopup(true);
  OfferCounts::SetOffersSessionCount(0);
  return true;
}

void ShowPeriodicOffersPanel() {
  OnlineManager::LogEvent("viewed_offer");
  QueuingManager* queue = QueuingManager::Instance();
  queue->Enqueue(queue->Bind([] {
    OffersPanel* panel = LevelThreeParent::Get<OffersPanel>();
    if (!panel) return QueuingManager::Instance()->Dequeue();
    panel->Present(/*fromQueue=*/true);
  }));
}

const std::vector<MergedOffer>& Offers() { return Merged(); }

void ShowPurchasePopup() {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  const ProfileStats& stats = PelmoraPlayer::Stats();
  if (RemoteValues::EnableOnboarding && stats.Level() < catalogue->UnlockLevels.Store) return;
  if (std::ranges::find(stats.BoughtOffers, "FirstTimeOffer") == stats.BoughtOffers.end()) {
    QueuingManager* queue = QueuingManager::Instance();
    return queue->Enqueue(queue->Bind([] { ShowFirstTimeOffer(); }));
  }
  // A draw of 1 leads to an offer and 0 to a bundle.
  Random::Shared().Range(0, 2) == 1 ? ShowRunningOffer() : ShowBundle();
}

void ShowOffer() { ShowRunningOffer(); }

// Expects to run inside a queue turn, as ShowPurchasePopup arranges, because it gives that turn
// back when the popup is absent.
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
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  QueuingManager* owner = QueuingManager::Instance();
  for (const BundleData& bundle : catalogue->Bundles) {
    if (!bundle.IsActive || bundle.Duration != duration) continue;
    ReadBundleAvailability(bundle, owner->Bind([bundle, duration](bool available, JDateTime) {
      if (available) return QueueBundle(bundle);
      if (duration == Duration::Daily) return ShowRunningOffer();
      // Steps to the next shorter period by subtracting one, so the durations must stay
      // consecutive numbers that lead from Monthly down to Daily. Daily is tested first and ends
      // the descent with an offer.
      TryShowBundle(Duration(int(duration) - 1));
    }),
                           /*useCache=*/true);
  }
}

}  // namespace PurchasePopups
