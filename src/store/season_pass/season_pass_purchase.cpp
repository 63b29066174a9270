/*
 * Fills the season pass popup from the catalogue, sells the pass and keeps the popup's back
 * handler in step with its opening and closing. Open calls Show first and registers the handler
 * afterwards; Buy hands the order to the Purchaser, whose response leads to OnConfirmed, which
 * closes the popup and raises Bought. The ticket in back_ is given up by whichever of hiding or
 * confirming comes first.
 */
#include "store/season_pass/season_pass_purchase.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "game/looks/unlockables.h"
#include "store/pack_prices.h"

namespace {

constexpr double kVeilAlpha = 0.85;

// The kinds whose picture can stand for the pass.
bool HasPicture(Stats::Type kind) {
  using enum Stats::Type;
  return kind == Battleground || kind == Cardback || kind == Character || kind == Gift ||
         kind == Marble || kind == Frame;
}

}  // namespace

SeasonPassPurchase::SeasonPassPurchase()
    : preview_(new StoreGridItem(this)), timer_(Add<MainTimer>()) {
  setObjectName("SeasonPassPurchase");
  // The exchange leaves 0 in back_, so a ticket that OnConfirmed has already given up is not
  // passed on a second time.
  OnHide.Subscribe(this, [this] { BackManager::Unregister(std::exchange(back_, 0)); });
  // A pass granted by a later hand-over of the order turns Buy into OK.
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] {
    // A hidden popup can be skipped, as Show reads the ownership afresh.
    if (IsShowing() && PelmoraPlayer::Stats().HasSeasonPass()) set_owned(true);
  });
}

void SeasonPassPurchase::Open() {
  auto* popup = LevelThreeParent::Get<SeasonPassPurchase>();
  if (!popup) return;
  if (popup->IsShowing()) return;
  popup->Show();
  // Show returns without opening when no season is active, so the handler is registered only for a
  // popup that really shows.
  if (popup->IsShowing()) {
    popup->back_ = BackManager::RegisterBack(popup->Bind([popup] { popup->Hide(); }));
  }
}

void SeasonPassPurchase::Show() {
  // Held for the whole call: season and pack point into this catalogue and would dangle if Current
  // were replaced and the last owner let go.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  if (!season) return;
  const InAppPurchase* pack = catalogue->FindIAPWithId(kProduct);
  set_price(pack ? PackPrices::CatalogueText(pack->Price) : QString());
  set_owned(PelmoraPlayer::Stats().HasSeasonPass());
  // The store's localized price overwrites the catalogue's, which stays when no such product is
  // found.
  if (const StoreProduct* product = PackPrices::LocalizedProduct(kProduct)) {
    set_price(PackPrices::StoreText(*product));
  }
  timer_->StartCountDown(season->EndDate);
  const std::vector<QString>& titles = season->Titles;
  const QString english = titles.empty() ? QString() : titles[0];
  set_title({english, titles.size() > 1 ? titles[1] : english});
  ShowPreview(season->ItemId);
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
}

void SeasonPassPurchase::ShowPreview(const QString& itemId) {
  // The kind is the text before the first underscore: an id of the form A_7_b is looked up as A.
  const std::optional<Stats::Type> kind = Stats::KindOf(itemId.section('_', 0, 0));
  if (!kind || !HasPicture(*kind)) return;
  const Stats* stats = Unlockables::Shipped().FindStatsObjectWithId(itemId);
  if (!stats) return;
  Item item;
  item.Id = itemId;
  preview_->SetItemStats(stats, item);
  set_hasPreview(true);
}

void SeasonPassPurchase::Buy() {
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser || owned()) return;
  PurchasePayload payload;
  payload.product_id = kProduct;
  payload.category = PurchaseCategory::Product;
  GenericPopUp::ShowLoading(kVeilAlpha);
  purchaser->PurchaseProduct(purchaser->GetProductById(kProduct), payload,
                             Bind([this](const IAPurchaseResponse&) { OnConfirmed(); }));
}

void SeasonPassPurchase::OnConfirmed() {
  GenericPopUp::HideLoading();
  // Closed here, and not through the back stack, whose lock the purchase's own popups may hold.
  BackManager::Unregister(std::exchange(back_, 0));
  Hide();
  set_owned(true);
  Bought.Raise();
}
