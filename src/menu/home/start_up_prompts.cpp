// The home screen's start-up prompts. Each step tests its own conditions and, when they hold,
// queues its popup, which gives the queue its turn back exactly once, however it closes.

#include "menu/home/start_up_prompts.h"

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/purchases/purchaser.h"
#include "engine/clock.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"
#include "menu/coming_soon/coming_soon.h"
#include "menu/home/home_panel.h"
#include "menu/locks/features.h"
#include "menu/pacing/showing_manager.h"
#include "menu/rate_us/rate_us_popup.h"
#include "menu/season_pass/season_pass_manager.h"
#include "menu/season_pass/season_pass_news_popup.h"
#include "store/season_pass/season_pass_purchase.h"

namespace {

// The key under which the pacing counts showings of the purchase popup.
constexpr auto kPurchasePopupId = "SeasonPassPurchase";

QueuingManager& Queue() { return *QueuingManager::Instance(); }

void QueueChurnOffer(QObject* owner) {
  Queue().Enqueue({owner, [] { GenericPopUp::ShowChurnPanel(); }});
}

// Whether the player has claimed any level of the season's normal track, in whichever season.
bool ClaimedAnyNormalLevel() {
  const auto& season = PelmoraPlayer::LocalPlayer().MissionsStats.SeasonPass;
  // The season's record may be absent, which counts as nothing claimed.
  return season && !season->ClaimedNormalRewardLevels.empty();
}

}  // namespace

void HomePanel::RateUs() {
  Queue().Enqueue(Bind([] {
    auto* popup = LevelThreeParent::Get<RateUsPopup>();
    // The popup is looked up when the turn comes, not when it is queued. If it is missing or
    // already open, the turn goes back here, or the queue would stand still.
    if (!popup || popup->IsShowing()) return Queue().Dequeue();
    popup->Show();
  }));
}

// Offers something to young accounts whose churn percentage lies in the band and who may still
// claim the reward. Without a signed-in user it does nothing.
void HomePanel::ShowChurnPanel() {
  const std::shared_ptr<const BackendUser> user = Authentication::ActiveFirebaseUser();
  // The age is the present time less the creation time, both in milliseconds.
  if (!user || !ChurnOffer::IsYoungAccount(Clock::UnixMs() - user->createdAt)) return;
  const ChurnData& churn = PelmoraPlayer::Stats().ChurnData;
  // An empty date means the profile holds no churn data yet, so the cloud is asked and the offer
  // waits for its reply; otherwise the stored percentage decides at once.
  if (churn.Dum_Date.isEmpty()) {
    // The reply only decides; the profile keeps what it had.
    PelmoraCloudMethods::GetChurnData(Bind([this](const ChurnData& reply) {
                                        // The percentage is the reply's, but the right to claim is
                                        // read from the profile as it stands when the reply
                                        // arrives. A failed request queues nothing.
                                        if (ChurnOffer::InBand(reply.percentage) &&
                                            PelmoraPlayer::Stats().CanClaimChurnReward()) {
                                          QueueChurnOffer(this);
                                        }
                                      }),
                                      Bind([](int) {}));
    return;
  }
  if (ChurnOffer::InBand(churn.percentage) && PelmoraPlayer::Stats().CanClaimChurnReward()) {
    QueueChurnOffer(this);
  }
}

void HomePanel::ShowSevenDaysLoginPopup() { SevenDaysLoginPopup::Enqueue(); }

void HomePanel::ShowLinkAccountPopup() {
  Queue().Enqueue(Bind([] {
    auto* popup = LevelThreeParent::Get<LinkedAccountsPopup>();
    if (!popup || popup->IsShowing()) return Queue().Dequeue();
    // Set before the popup is shown, so that it knows to give the turn back when it closes.
    popup->ShouldDequeue = true;
    popup->Show();
  }));
}

// Queues one popup at most: the season's news, or else the offer to buy the pass. The news needs a
// season that has a popup, pacing that allows it and no normal level claimed; the offer needs its
// own pacing and a player without the pass.
void HomePanel::ShowSeasonPassNewsPopup() {
  const auto catalogue = MenuCatalogue();
  // Points into the catalogue, which the local above keeps alive for as long as the season is
  // used.
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  if (!season) return;
  const ShowingManager* pacing = ShowingManager::Instance();
  if (season->HasPopup && pacing->CanShowPopup(SeasonPassNewsPopup::kPopupId, season->Id) &&
      !ClaimedAnyNormalLevel()) {
    Queue().EnqueueHeld(Bind([](Hold turn) {
      auto* popup = LevelThreeParent::Get<SeasonPassNewsPopup>();
      if (popup) popup->Show(std::move(turn));
    }));
    return;
  }
  if (!pacing->CanShowPopup(kPurchasePopupId) || PelmoraPlayer::Stats().HasSeasonPass()) return;
  Queue().EnqueueHeld(Bind([](Hold turn) {
    // Recorded when the turn comes and not when the popup is queued, so one that never gets its
    // turn is not counted as shown.
    ShowingManager::Instance()->UpdatePopupsDataPerSession(kPurchasePopupId);
    SeasonPassPurchase::Open();
    // The turn is handed to the popup, which keeps the queue waiting until it is hidden.
    if (auto* popup = LevelThreeParent::Get<SeasonPassPurchase>()) popup->HoldUntilHidden(turn);
  }));
}

void HomePanel::ProcessPendingOrders() {
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser || !purchaser->AnyPendingPurchases()) return;
  // The turn goes back once the orders are on their way: what they show queues behind it.
  Queue().EnqueueHeld(Bind([](Hold turn) {
    // Looked up again, because the turn may come long after the test above.
    if (Purchaser* purchaser = Purchaser::Instance()) {
      // The callback holds its own copy of the turn, so the turn outlives this function and is
      // released when the purchaser calls back.
      purchaser->ProcessAllPending({purchaser, [turn] { turn.Release(); }});
    }
  }));
}

void HomePanel::OpenSeasonPass(bool shouldDequeue) { SeasonPassManager::Open(shouldDequeue); }
