/*
 * Offers a player who lacks coins or gems the packs of that currency and a rewarded advert. The
 * direct and the queued entry both end in ShowFor, which sets the advert button, rebuilds the
 * tiles and then opens the panel unless it is already up. A tap on a tile leads through Buy to the
 * purchaser; the advert leads through WatchAd and OnAdWatched to a cloud claim that pays the
 * coins. Two holds span the panel's life: the back lock covers its opening, and the queue's turn
 * lasts until it hides.
 */
#include "store/out_of_gold/out_of_gold_panel.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "store/pack_prices.h"

namespace {

constexpr auto kWatchAdReward = "Watch_Ad";
constexpr auto kName = "OutOfGoldPanel";

// The Arabic of the warnings, which are given in this form with the markup around them.
const QStringList kCoinWarning = {"<size=37>Opps!</size><br><b>You don't have enough gold!</b>",
                                  "<size=37>عذراً</size><br><b>لا تملك نقود كافية!</b>"};
const QStringList kGemWarning = {"<size=37>Opps!</size><br><b>You don't have enough gems!</b>",
                                 "<size=37>عذراً</size><br><b>لا تملك جواهر كافية!</b>"};

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger;
  return logger;
}

void Tell(const QString& key) { GenericPopUp::ShowMessage(key); }

bool IsCoin(Item::CurrencyTypes currency) { return currency == Item::CurrencyTypes::Coin; }

}  // namespace

OutOfGoldPanel::OutOfGoldPanel() : packs_(new ObjectList(this)) {
  setObjectName(kName);
  // The back lock taken in ShowFor ends once the panel is shown. OnHide releases it as well, in
  // case the panel hides before that.
  OnShow.Subscribe(this, [this] { opening_.Release(); });
  OnHide.Subscribe(this, [this] {
    opening_.Release();
    turn_.Release();
  });
}

void OutOfGoldPanel::OnCreate() {
  LevelThreePanel::OnCreate();
  // Enqueue looks the registered panel up by itself, so without the test below another instance
  // that is subscribed would queue that same panel again.
  NewGenericRewardsPanel::GemsWanted.Subscribe(this, [this] {
    if (LevelThreeParent::Get<OutOfGoldPanel>() == this) Enqueue(Item::CurrencyTypes::Gem);
  });
  // The local shared pointer keeps this catalogue alive through the loop, even if Current is
  // replaced meanwhile.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  for (const RewardData& reward : catalogue->Rewards) {
    // The first entry with this id counts. Without one, the amount keeps its initial value.
    if (reward.Id != kWatchAdReward) continue;
    set_watchAdValue(QString::number(reward.Maximum));
    break;
  }
}

void OutOfGoldPanel::OnEnable() {
  LevelThreePanel::OnEnable();
  adLoaded_ = MediationAdvertismentsBase::RewardedAdLoadedCallback.Subscribe(
      this, [this] { UpdateAdButtonInteractable(); });
}

void OutOfGoldPanel::OnDisable() {
  // The exchange zeroes the member as the id is handed over, so a later disable cannot pass an id
  // that is already spent.
  MediationAdvertismentsBase::RewardedAdLoadedCallback.Unsubscribe(std::exchange(adLoaded_, 0));
  LevelThreePanel::OnDisable();
}

void OutOfGoldPanel::Show(CurrencyTypes currency) {
  if (auto* panel = LevelThreeParent::Get<OutOfGoldPanel>()) panel->ShowFor(currency);
}

void OutOfGoldPanel::Enqueue(CurrencyTypes currency) {
  auto* panel = LevelThreeParent::Get<OutOfGoldPanel>();
  if (!panel) return;
  QueuingManager::Instance()->EnqueueHeld({panel, [panel, currency](Hold turn) {
                                             panel->ShowFor(currency);
                                             // A panel that did not open gives the turn back.
                                             if (panel->IsShowing()) panel->turn_ = turn;
                                           }});
}

// The ads object may be null, so it is tested before it is asked for an advert. The player's own
// allowance has to agree too.
bool OutOfGoldPanel::CanWatchAd() {
  const MediationAdvertismentsBase* ads = MediationAdvertismentsBase::Instance();
  return PelmoraPlayer::Stats().CanWatchAd() && ads && ads->IsRewardedAdAvailable();
}

// The content is set before the panel opens, and a call while it is up refreshes it in place.
// Visibility of the advert button is decided here, while an advert that loads later changes just
// whether the button can be pressed.
void OutOfGoldPanel::ShowFor(CurrencyTypes currency) {
  set_watchAdVisible(CanWatchAd());
  UpdateAdButtonInteractable();
  PopulateIAPs(currency);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Warning,
                                           Translation::Get("Insufficient-Money-Title"), true);
  // Up already: only what it shows is new.
  if (IsShowing()) return;
  // Taken before Open, so that a back request cannot reach a panel that is still opening.
  opening_ = BackManager::Lock(kName);
  // A tap on the background goes back, and going back hides it.
  Open();
}

void OutOfGoldPanel::UpdateAdButtonInteractable() {
  // The next advert may load while one is on the screen, whose reward is not in yet.
  set_watchAdInteractable(!watching_ && CanWatchAd());
}

void OutOfGoldPanel::PopulateIAPs(CurrencyTypes currency) {
  // The view's list is emptied before the tiles are marked for deletion, so that it holds none
  // that is about to go.
  packs_->Clear();
  for (auto tile = _coinsPackageElements.rbegin(); tile != _coinsPackageElements.rend(); ++tile) {
    // Its view goes with the list's reset, after this.
    (*tile)->deleteLater();
  }
  _coinsPackageElements.clear();
  _inAppPurchases.clear();

  const bool coins = IsCoin(currency);
  set_currency(coins ? 0 : 1);
  set_notEnoughText(coins ? kCoinWarning : kGemWarning);
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  // This is a copy, because the catalogue is shared and const and the sort below reorders the
  // packs.
  _inAppPurchases = coins ? catalogue->InAppPurchases : catalogue->GemPurchases;
  // Packs of equal Order keep their catalogue sequence: orders 2, 1, 2 put the second pack first,
  // then the first and the third.
  std::ranges::stable_sort(_inAppPurchases, {}, &InAppPurchase::Order);

  for (const InAppPurchase& pack : _inAppPurchases) {
    const StoreProduct* product = PackPrices::OfferedProduct(pack.ProductId);
    // A pack needs both a store listing and its Active flag to get a tile. Skipped packs stay in
    // _inAppPurchases, so an index there need not match an index among the tiles.
    if (!product || !pack.Active) continue;
    auto* tile = new CoinsPackageElement(this, PurchasePlace::OutOfPopup, coins ? "coins" : "gems");
    tile->SetInAppPurchaseStats(pack);
    // This has to follow SetInAppPurchaseStats, which writes the catalogue price into both price
    // fields. With the switch off, that catalogue price stays.
    if (RemoteValues::LocalizedCurrency) {
      tile->set_price(PackPrices::StoreTextWithCents(*product));
      tile->set_ribbonPrice(tile->price());
    }
    // The pack is captured by value, since the next PopulateIAPs replaces the vector that it comes
    // from.
    tile->ButtonCallback = {tile, [this, pack] { Buy(pack); }};
    _coinsPackageElements.push_back(tile);
    packs_->Append(tile);
  }
}

// Runs as the tile's ButtonCallback, so the tile's BeforeCallback has already told the purchaser
// where the purchase was started.
void OutOfGoldPanel::Buy(const InAppPurchase& pack) {
  Logger().Log("OutOfGoldPanel:PopulateIAPs: (IAP) Trying to buy " + pack.ProductId);
  // Closed at once: going back would wait for the purchase's veil, which holds the back lock.
  Hide();
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser) return;
  PurchasePayload payload;
  payload.product_id = pack.ProductId;
  payload.category = PurchaseCategory::Product;
  purchaser->PurchaseProduct(purchaser->GetProductById(pack.ProductId), payload);
}

void OutOfGoldPanel::WatchAd() {
  MediationAdvertismentsBase* ads = MediationAdvertismentsBase::Instance();
  // Checked again at the tap, because the advert may have gone since the button was last updated.
  if (!ads || !ads->IsRewardedAdAvailable()) {
    UpdateAdButtonInteractable();
    return Tell("WatchAd-NoAds");
  }
  // Keeps the button off when another advert loads meanwhile. Each of the three endings clears it
  // before it updates the button: advert not earned, claim granted, claim failed.
  watching_ = true;
  set_watchAdInteractable(false);
  ads->ShowRewardBasedVideo(Bind([this](bool earned) { OnAdWatched(earned); }));
}

void OutOfGoldPanel::OnAdWatched(bool earned) {
  if (!earned) {
    watching_ = false;
    UpdateAdButtonInteractable();
    return Tell("WatchAd-Failed");
  }
  // Watching to the end pays nothing by itself; the server grants the coins. The notice therefore
  // shows the granted number and not the amount advertised on the button.
  PelmoraCloudMethods::ClaimReward(kWatchAdReward, {}, Bind([this](int granted) {
                                     watching_ = false;
                                     UpdateAdButtonInteractable();
                                     const QString amount = QString::number(granted);
                                     GenericPopUp::Notice<IconTextMessagePopUp>(
                                         Translation::Get("WatchAd-Success-Title"),
                                         Language::Current() == 1
                                             ? "لقد حصلت على " + amount + " قطعة من النقود"
                                             : "You have received " + amount + " coins")
                                         .SetIcon("icons/coin")
                                         .Show();
                                   }),
                                   Bind([this](int) {
                                     watching_ = false;
                                     UpdateAdButtonInteractable();
                                     Tell("General-Error-Occurred");
                                   }));
}
