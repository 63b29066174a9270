/*
 * Sells packs as gifts and plays the boxing animation once a gift has gone through. Reset puts the
 * page back to its list and has Populate fill it; Fill gives each tile a callback into BuyAsGift,
 * and a successful purchase goes on to SelectPackage, which starts Animate. List places and tile
 * indices differ by one when the page has a free gift, and TileAt does that conversion. The
 * animating flag keeps taps and a second animation out until Animate or Reset clears it.
 */
#include "social/gift_panels/mini_profile_gift_panel.h"

#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/products.h"
#include "economy/purchases/purchaser.h"
#include "engine/component.h"
#include "engine/tween.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"
#include "store/pack_prices.h"
#include "store/packs/package_element.h"

namespace {

constexpr double kVeilAlpha = 0.85;
constexpr double kBoxStartY = 20;
constexpr double kLidStartY = 80;
constexpr double kBoxGoneY = -200;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger;
  return logger;
}

// Works on its own copy, and packs of equal Order keep their given sequence: orders 2, 1, 2 become
// 1, first 2, second 2.
std::vector<InAppPurchase> InOrder(std::vector<InAppPurchase> packs) {
  std::ranges::stable_sort(packs, {}, &InAppPurchase::Order);
  return packs;
}

// T is deduced from the property alone, so a plain 0 can be passed for a property of double.
template <class T>
Tween Accelerate(Property<T> property, std::type_identity_t<T> to, double seconds) {
  return Tween::To(property, to, seconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

}  // namespace

MiniProfileGiftPanel::MiniProfileGiftPanel(QObject* parent, const QString& name,
                                           const QString& buyLog, bool freeGift)
    : QObject(parent), box_(new BoxElements(this)), name_(name), buyLog_(buyLog) {
  setObjectName(name);
  set_hasFreeGift(freeGift);
}

void MiniProfileGiftPanel::Reset(const QString& userId) {
  // A page reset in the middle of its animation starts again from the list.
  animation_.Stop();
  Tween::KillAll(this);
  Tween::KillAll(box_);
  // A stopped routine does not reach its own reset of this flag, and Tap and SelectPackage would
  // go on refusing.
  set_animating(false);
  receiver_ = userId;
  set_listAlpha(1);
  set_listShown(true);
  set_boxAlpha(0);
  set_boxShown(false);
  set_blankIndex(-1);
  // Cleared before Populate, since the package may point at a tile that Fill deletes.
  set_package(nullptr);
  set_packageShown(false);
  set_packageInBox(false);
  set_packageTravel(0);
  set_packageSink(0);
  set_packageScale(1);
  set_giftButtonInteractable(true);
  box_->SetTrigger("Reset");
  set_boxY(kBoxStartY);
  box_->set_glowAlpha(0);
  box_->set_backFilledAlpha(0);
  box_->set_lidAlpha(0);
  box_->set_lidY(kLidStartY);
  Populate(userId);
}

void MiniProfileGiftPanel::Fill(const std::vector<InAppPurchase>& packs,
                                const std::function<PackageElement*(const InAppPurchase&)>& make) {
  // Last first, as a view may still hold the old tiles until it hears of the new ones.
  for (auto tile = packageElements_.rbegin(); tile != packageElements_.rend(); ++tile) {
    (*tile)->deleteLater();
  }
  packageElements_.clear();
  QVariantList tiles;
  for (const InAppPurchase& pack : InOrder(packs)) {
    const StoreProduct* product = PackPrices::OfferedProduct(pack.ProductId);
    // Checked before make is called, so a skipped pack leaves no tile behind.
    if (!product || !pack.Active) continue;
    PackageElement* tile = make(pack);
    // With the switch off, the tile keeps whatever price make gave it.
    if (RemoteValues::LocalizedCurrency) {
      tile->set_price(PackPrices::StoreText(*product));
      tile->set_ribbonPrice(tile->price());
    }
    tile->ButtonCallback = {tile, [this, tile] { BuyAsGift(tile); }};
    packageElements_.push_back(tile);
    tiles << QVariant::fromValue(tile);
  }
  // Published once, when the list is whole, so tiles does not pass through half-filled states.
  set_tiles(tiles);
}

void MiniProfileGiftPanel::BuyAsGift(PackageElement* tile) {
  const QString productId = tile->Record().ProductId;
  Logger().LogError(buyLog_ + productId);
  Purchaser* purchaser = Purchaser::Instance();
  if (!purchaser) return;
  PurchasePayload payload;
  payload.product_id = productId;
  payload.category = PurchaseCategory::Product;
  // Copied into the payload now, so a later Reset for another player does not redirect this
  // purchase.
  payload.other_player_id = receiver_;
  GenericPopUp::ShowLoading(kVeilAlpha);
  // No failure handler: the purchase layer lifts the veil and says what went wrong.
  purchaser->PurchaseProduct(purchaser->GetProductById(productId), payload,
                             {tile, [this, tile](const IAPurchaseResponse&) {
                                GenericPopUp::HideLoading();
                                // Looked up when the purchase ends, because the list may have been
                                // refilled meanwhile; a tile no longer in it gives -1 and no
                                // animation. With a free gift, the tile at index 1 is place 2 of
                                // the list.
                                const int place = int(tiles().indexOf(QVariant::fromValue(tile)));
                                if (place >= 0) SelectPackage(place + (hasFreeGift() ? 1 : 0));
                              }});
}

// With a free gift, place 0 becomes index -1 and gives null, and place 1 gives the first tile;
// without one, place 0 is the first tile.
PackageElement* MiniProfileGiftPanel::TileAt(int listIndex) const {
  const int index = listIndex - (hasFreeGift() ? 1 : 0);
  if (index < 0 || index >= tiles().size()) return nullptr;
  return tiles()[index].value<PackageElement*>();
}

void MiniProfileGiftPanel::Tap(int listIndex) {
  if (animating()) return;
  if (hasFreeGift() && listIndex == 0) {
    if (giftButtonShown() && giftButtonInteractable()) SendFreeGift();
    return;
  }
  if (PackageElement* tile = TileAt(listIndex)) tile->Tap();
}

void MiniProfileGiftPanel::SelectPackage(int listIndex) {
  // A null tile is valid for the free gift but means a wrong place otherwise, hence the separate
  // flag.
  const bool freeGift = hasFreeGift() && listIndex == 0;
  PackageElement* tile = TileAt(listIndex);
  Component* host = routineHost;
  // Without the popup to run it, the animation could never end and give the lock back.
  if (!host || animating() || (!freeGift && !tile)) return;
  Hold lock = BackManager::Lock(name_);
  set_animating(true);
  set_blankIndex(listIndex);
  set_package(tile);
  set_packageShown(true);
  if (freeGift) set_giftButtonInteractable(false);
  animation_ = host->Start(Animate(lock, RestoresPackageScale()));
}

// Runs about 6.5 seconds: 1.5 for the list to fade and the package to travel, 1.5 for the box to
// appear, 2 for the drop, 1 for the tying and 0.5 for the slide. Each wait is longer than the
// tweens started before it, so the stages do not overlap.
Routine MiniProfileGiftPanel::Animate(Hold lock, bool restoreScale) {
  co_await NextFrame();
  co_await NextFrame();
  // The fade and the travel follow one another, 0.5 seconds each, which leaves half a second of
  // rest in the wait below.
  Accelerate(listAlpha_property(), 0, 0.5).OnComplete([this] {
    Accelerate(packageTravel_property(), 1, 0.5);
    set_listShown(false);
  });
  co_await Seconds(1.5);

  set_boxShown(true);
  Accelerate(boxAlpha_property(), 1, 0.5);
  co_await Seconds(1.5);

  set_packageInBox(true);
  Accelerate(packageSink_property(), 1, 0.5);
  // Read before the shrinking starts, as this is the size to put back at the end.
  const double scale = packageScale();
  Accelerate(packageScale_property(), 0, 0.5);
  // Delay and length add up to 0.5 seconds, so the filled back and the glow are complete just as
  // the package has sunk.
  Accelerate(box_->backFilledAlpha_property(), 1, 0.25).Delay(0.25);
  Accelerate(box_->glowAlpha_property(), 1, 0.25).Delay(0.25);
  co_await Seconds(2);

  box_->SetTrigger("Wrap");
  Accelerate(box_->glowAlpha_property(), 0, 0.3);
  Accelerate(box_->lidAlpha_property(), 1, 0.2);
  Accelerate(box_->lidY_property(), 0, 0.45);
  co_await Seconds(1);

  // Kept in a variable so that the message can appear while the box is sliding; the wait for its
  // end comes after.
  const Tween slide = Accelerate(boxY_property(), kBoxGoneY, 0.5);
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Gift-Sent"));
  co_await slide;
  // The page gives up its own lock on going back before it asks for the back step.
  lock.Release();
  set_animating(false);
  BackManager::Back();
  // Otherwise the scale stays at 0 until the next Reset sets it to 1.
  if (restoreScale) set_packageScale(scale);
}
