/*
 * Shows the first time offer or a bundle in one shared popup and starts the matching purchase.
 * ShowFirstTimeOffer and ShowBundle fill the same view states, turn the contents into rewards,
 * split these over two rows with SetTiles and then open the popup. Afterwards bundle_ alone tells
 * the two apart: it is empty for the first time offer, and Buy chooses its path by it. A state
 * that one of them sets must therefore be set or hidden by the other too, or it carries over from
 * the last showing.
 */
#include "store/offers/generic_buy_popup.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/generic_reward_item.h"
#include "engine/text.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "game/looks/unlockables.h"
#include "kits/store/store_kit.h"
#include "store/bundles/bundle_sale.h"

namespace {

using Currency = Item::CurrencyTypes;
using Duration = BundleData::BundleDuration;

// Ids other than these two share index 0.
int BoxIndex(const QString& id) { return id == "Rare_Box" ? 1 : id == "Legendary_Box" ? 2 : 0; }

// The store's product, when the store's own prices are to be shown and it sells this one.
const StoreProduct* LocalizedProduct(const QString& productId) {
  // Null, whether localized prices are off or the product is not listed, sends the callers to the
  // catalogue's price.
  if (!RemoteValues::LocalizedCurrency) return nullptr;
  for (const StoreProduct& product : Purchaser::ListedProducts()) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

QString DollarsLessACent(float price) {
  // Rounded to whole cents before the cent is taken off: 9.99 as a float is slightly less, about
  // 998.99998 cents, which rounds to 999 and gives 998. Cutting it off instead would lose one cent
  // more.
  return "$" + BundleSale::CentsText(std::llround(double(price) * 100) - 1);
}

}  // namespace

GenericBuyPopup::GenericBuyPopup()
    : topItems_(new ObjectList(this)), bottomItems_(new ObjectList(this)) {
  PopupId = "GenericBuyPopup";
}

int GenericBuyPopup::TopRowOfFirstTimeOffer(int rewards) {
  // Up to three rewards fill the top row alone. Four are split 2 and 2, five 3 and 2, six 3 and 3.
  return rewards <= 3 ? rewards : rewards == 4 ? 2 : 3;
}

std::vector<Reward> GenericBuyPopup::RewardsOf(const FirstTimeOffer& offer) {
  // Items come before coins, gems, voice tickets and the removal of adverts, and SetTiles keeps
  // this order. An amount of 0 gets no tile.
  std::vector<Reward> rewards = ReadFirstTimeOfferRewards(offer.Items);
  using enum GenericRewardType;
  if (offer.Coins > 0) rewards.push_back({.Amount = offer.Coins, .RewardType = Coins});
  if (offer.Gems > 0) rewards.push_back({.Amount = offer.Gems, .RewardType = Gem});
  if (offer.VoiceTickets > 0)
    rewards.push_back({.Amount = offer.VoiceTickets, .RewardType = Voice});
  if (offer.RemoveAds) rewards.push_back({.Amount = -1, .RewardType = RemoveAds});
  return rewards;
}

void GenericBuyPopup::ShowFirstTimeOffer(bool fromQueue) {
  // Holding the catalogue keeps `offer` valid to the end, even if Catalogue::Current is replaced
  // meanwhile.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  const FirstTimeOffer& offer = catalogue->FirstTimeOfferV2;
  bundle_.reset();
  set_backgroundShown(true);
  set_picture("store/offer_first_time");
  set_title({"First Time Offer", FixRtlLetters("عرض لمرة واحدة")});
  set_flagShown(false);
  set_saleShown(false);
  const std::vector<Reward> rewards = RewardsOf(offer);
  SetTiles(rewards, TopRowOfFirstTimeOffer(int(rewards.size())));
  const StoreProduct* product = LocalizedProduct(offer.ProductId);
  set_price(product ? Purchaser::PriceOf(*product).text : DollarsLessACent(float(offer.Price)));
  set_gemShown(false);
  Open(fromQueue);
}

void GenericBuyPopup::ShowBundle(const BundleData& bundle, bool fromQueue) {
  // Kept past this call, since Buy reads it when the player decides.
  bundle_ = bundle;
  set_backgroundShown(false);
  static const QString kPictures[] = {"store/bundle_daily", "store/bundle_weekly",
                                      "store/bundle_monthly"};
  const int period = int(bundle.Duration);
  // A duration outside the three periods takes the special selection's picture; the range check
  // keeps the index inside the array.
  set_picture(period >= 0 && period < 3 ? kPictures[period] : "store/special_selection");
  if (bundle.Duration == Duration::Daily) {
    set_title({"Daily Bundle", FixRtlLetters("الحزمة اليومية")});
  } else if (bundle.Duration == Duration::Weekly) {
    set_title({"Weekly Bundle", FixRtlLetters("الحزمة الاسبوعية")});
  } else if (bundle.Duration == Duration::Monthly) {
    set_title({"Monthly Bundle", FixRtlLetters("الحزمة الشهرية")});
  }
  const std::vector<Reward> rewards = ShowMainBox(bundle);
  SetTiles(rewards, TopRowOfBundle(int(rewards.size())));
  set_saleShown(bundle.DiscountPercentage >= 1);
  const QString percent = QString::number(bundle.DiscountPercentage);
  set_saleText({percent + "%\nOFF", FixRtlLetters("خصم") + "\n" + percent + "%"});
  // Decides how the price reads: a plain number beside the gem, or money, less a cent, for a
  // bundle sold through the store.
  set_gemShown(bundle.CurrencyType != Currency::IAP);
  if (gemShown()) {
    set_price(QString::number(bundle.Price));
  } else {
    const StoreProduct* product = LocalizedProduct(bundle.ProductId);
    set_price(product ? BundleSale::LocalizedLessACent(*product) : DollarsLessACent(bundle.Price));
  }
  Open(fromQueue);
}

std::vector<Reward> GenericBuyPopup::ShowMainBox(const BundleData& bundle) {
  const auto& contents = bundle.BundleContents;
  // The first line whose id holds "_Box" becomes the main box, with the flag, its picture and its
  // title. It is also the first reward, so it leads the tiles.
  const auto box = std::ranges::find_if(
      contents, [](const RewardItem& item) { return item.Id.contains("_Box"); });
  std::vector<Reward> rewards;
  set_flagShown(box != contents.end());
  if (box != contents.end()) {
    const auto& graphics = Unlockables::Shipped().MysteryBoxData;
    const auto graphic = std::ranges::find(graphics, box->Id, &MysteryBoxGraphicData::Id);
    if (graphic != graphics.end()) set_boxImage(graphic->Image);
    // A box that the catalogue has no name for is called a box.
    QStringList names = {"Box", "صندوق"};
    if (Catalogue::Current) {
      const auto& boxes = Catalogue::Current->MysteryBoxes;
      const auto entry = std::ranges::find(boxes, box->Id, &MysteryBoxData::Id);
      // Both languages are needed; an entry with fewer than two titles keeps the general names.
      if (entry != boxes.end() && entry->Titles.size() >= 2) {
        names = {entry->Titles[0], entry->Titles[1]};
      }
    }
    const QString amount = QString::number(box->Amount);
    // Three of a box without a name of its own read "3x Box".
    set_boxTitle({Format("{0}x {1}", amount, names[0]),
                  Format("{0} x{1}", FixRtlLetters(names[1]), amount)});
    rewards.push_back({.Id = box->Id,
                       .Amount = box->Amount,
                       .RewardType = GenericRewardType::Box,
                       .graphicIndex = BoxIndex(box->Id)});
  }
  for (auto line = contents.begin(); line != contents.end(); ++line) {
    // Compares positions, not ids, so only the main box's own line is left out and a second box
    // still gets a tile.
    if (line == box) continue;
    for (const Reward& reward : ReadFirstTimeOfferRewards({*line})) rewards.push_back(reward);
  }
  return rewards;
}

void GenericBuyPopup::SetTiles(const std::vector<Reward>& rewards, int top) {
  // The lists let go of the old tiles before these are destroyed, so that neither row holds one
  // that is gone.
  topItems_->Clear();
  bottomItems_->Clear();
  for (GenericRewardItem* tile : tiles_) tile->Destroy();
  tiles_.clear();
  for (size_t index = 0; index < rewards.size(); ++index) {
    auto* tile = Add<GenericRewardItem>();
    tile->SetItemWithoutNames(rewards[index], true);
    tiles_.push_back(tile);
    (int(index) < top ? topItems_ : bottomItems_)->Append(tile);
  }
}

void GenericBuyPopup::Buy() {
  // A second tap while the popup is closing must not start a second purchase.
  if (!IsShowing() || closing()) return;
  GoBack();
  bundle_ ? BuyBundle() : BuyFirstTimeOffer();
}

void GenericBuyPopup::BuyFirstTimeOffer() {
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser || !Catalogue::Current) return BundleSale::ShowGeneralError();
  const QString productId = Catalogue::Current->FirstTimeOfferV2.ProductId;
  GenericPopUp::ShowLoading(BundleSale::kVeilAlpha);
  purchaser->PurchaseProduct(purchaser->GetProductById(productId),
                             {.product_id = productId, .category = PurchaseCategory::Offer});
}

void GenericBuyPopup::BuyBundle() {
  // The store opens first, for both ways of paying; the currency then decides between money and
  // gems.
  MenuLinks::OpenStore();
  if (bundle_->CurrencyType == Currency::IAP) return BundleSale::PayWithMoney(*bundle_);
  BundleSale::BuyWithGems(*bundle_);
}
