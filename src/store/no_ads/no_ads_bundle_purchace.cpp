/*
 * Fills, opens and closes the popup that sells a period without adverts, and starts the purchase.
 * Open shows it at once, while DelayShow waits and then takes a turn in the popup queue; each
 * stores its own way of closing in close_ and registers it in back_. Refresh draws the prices and
 * countdowns from the catalogue and the player's statistics, before each showing and on updates
 * while the popup is up. A confirmed purchase comes back through NoAdsConfirmed, not through the
 * reply that Buy waits for.
 */
#include "store/no_ads/no_ads_bundle_purchace.h"

#include "account/player/pelmora_player.h"
#include "account/sign_in/authentication.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "store/pack_prices.h"

namespace {

constexpr double kDelaySeconds = 0.5;
constexpr double kVeilAlpha = 0.85;

// "{0} Coins"
QStringList Amount(int amount, const QString& english, const QString& arabic) {
  // An amount of 500 with "Coins" gives "500 Coins" first and the Arabic caption second.
  const QString count = QString::number(amount);
  return {count + " " + english, FixRtlLetters(count + " " + arabic)};
}

}  // namespace

NoAdsBundlePurchace::NoAdsBundlePurchace()
    : timer_(Add<MainTimer>()), discountTimer_(Add<MainTimer>()) {
  setObjectName("NoAdsPundlePurchace");
  OnHide.Subscribe(this, [this] {
    // The exchange leaves 0 behind, so a registration that CloseNow has already given up is not
    // given up twice.
    BackManager::Unregister(std::exchange(back_, 0));
    close_ = {};
  });
  // The period or the offer may start, or end, while the popup is up.
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] {
    if (IsShowing()) Refresh();
  });
}

QString NoAdsBundlePurchace::PriceText(const QString& productId) {
  // The store's own price comes first, then the catalogue's; with neither the text is empty.
  if (const StoreProduct* product = PackPrices::LocalizedProduct(productId)) {
    return PackPrices::StoreText(*product);
  }
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const InAppPurchase* pack = catalogue ? catalogue->FindIAPWithId(productId) : nullptr;
  return pack ? PackPrices::CatalogueText(pack->Price) : QString();
}

void NoAdsBundlePurchace::OnCreate() {
  // The events are shared by all instances, so only the one that LevelThreeParent holds answers
  // them.
  const auto mine = [this] { return LevelThreeParent::Get<NoAdsBundlePurchace>() == this; };
  Ads::NoAdsOffered.Subscribe(this, [this, mine] {
    if (mine()) DelayShow();
  });
  Purchaser::NoAdsConfirmed.Subscribe(this, [this, mine] {
    if (mine()) UpdateAfterPurchase();
  });
  LevelThreePanel::OnCreate();
  set_price(PriceText(kRegularProduct));
  FillAmounts();
  SetBackButton(Bind([] { BackManager::Back(); }));
  UpdateAfterPurchase();
}

void NoAdsBundlePurchace::FillAmounts() {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  const NoAdsBundleData& bundle = catalogue->NoAdsBundleData;
  set_coinsAmountText(Amount(bundle.CoinsAmount, "Coins", "عملة"));
  set_gemsAmountText(Amount(bundle.GemsAmount, "Gems", "جوهرة"));
  set_daysAmountText(Amount(bundle.DayAmount, "Days No Ads", "يوم بدون اعلانات"));
}

void NoAdsBundlePurchace::UpdateAfterPurchase() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const bool running = stats.HasNoAdsBundle();
  // The buy button and the countdown of the period take turns: exactly one of them is visible.
  set_buyVisible(!running);
  set_timerVisible(running);
  if (running) timer_->StartCountDown(stats.ActiveNoAdsPurchaseTime);
}

void NoAdsBundlePurchace::Show() {
  Refresh();
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
}

void NoAdsBundlePurchace::Refresh() {
  // The catalogue may have changed since the popup was made, and the server grants its amounts.
  FillAmounts();
  UpdateAfterPurchase();
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const bool offer = stats.HasNoAdsBundleOffer();
  set_discountVisible(offer);
  set_priceVisible(!offer);
  if (offer) {
    discountTimer_->StartCountDown(stats.NoAdsBundleOfferEndDate);
    set_oldPrice(PriceText(kRegularProduct));
    set_newPrice(PriceText(kDiscountedProduct));
  } else {
    set_price(PriceText(kRegularProduct));
  }
}

void NoAdsBundlePurchace::Open() {
  auto* popup = LevelThreeParent::Get<NoAdsBundlePurchace>();
  if (!popup || popup->IsShowing()) return;
  // Show registers no back handler, so Open adds one after it. A popup that is already up keeps
  // the handler of its first opening.
  popup->Show();
  popup->close_ = popup->Bind([popup] { popup->Hide(); });
  popup->back_ = BackManager::RegisterBack(popup->close_);
}

void NoAdsBundlePurchace::DelayShow() {
  // The half second passes before the popup joins the queue, so any wait for its turn comes on
  // top.
  After(kDelaySeconds, [this] {
    QueuingManager::Instance()->Enqueue(Bind([this] {
      // Up already, from the store: its turn of the queue is over at once.
      if (IsShowing()) return Dequeue();
      Show();
      // Unlike the close callback of Open, this one goes on to AfterQueuedHide once hidden.
      close_ = Bind([this] { Hide(Bind([this] { AfterQueuedHide(); }), false, true); });
      back_ = BackManager::RegisterBack(close_);
    }));
  });
}

void NoAdsBundlePurchace::AfterQueuedHide() {
  // A guest who pressed Buy in this showing skips the interstitial's callback. The flag is then
  // cleared, so that it does not hold back the callback of a later showing.
  if (!buyButtonClicked) {
    if (MediationAdvertismentsBase* ads = MediationAdvertismentsBase::Instance()) {
      ads->CallInterstitialCallback();
    }
  }
  buyButtonClicked = false;
}

void NoAdsBundlePurchace::CloseNow() {
  BackManager::Unregister(std::exchange(back_, 0));
  // Moved out before it is called: hiding runs the OnHide handler, which empties close_ and would
  // otherwise destroy the callback while it runs.
  const VoidCallback close = std::exchange(close_, {});
  close ? close() : Hide();
}

void NoAdsBundlePurchace::Buy() {
  // Must be set before CloseNow, whose callback can lead to AfterQueuedHide, where the flag is
  // read.
  if (Authentication::IsAnonymous()) buyButtonClicked = true;
  const bool offer = PelmoraPlayer::Stats().HasNoAdsBundleOffer();
  // Closed at once: going back would wait for the purchase's veil, which holds the back lock.
  CloseNow();
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser) return;
  const QString productId = offer ? kDiscountedProduct : kRegularProduct;
  PurchasePayload payload;
  payload.product_id = productId;
  payload.category = PurchaseCategory::Product;
  // Raised only once there is a purchaser, since the purchase's reply is what takes it down.
  GenericPopUp::ShowLoading(kVeilAlpha);
  purchaser->PurchaseProduct(
      purchaser->GetProductById(productId), payload,
      {this, [](const IAPurchaseResponse&) { GenericPopUp::HideLoading(); }});
}
