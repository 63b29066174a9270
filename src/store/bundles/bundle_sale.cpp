/*
 * Works out what a bundle sells for and carries its payment in money or in gems. The money path
 * hands a payload to the `Purchaser`, while the gem path asks the server and finishes the purchase
 * in its reply. Both raise the loading veil first, and the gem path lowers it in either reply.
 */
#include "store/bundles/bundle_sale.h"

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "kits/store/order_book.h"
#include "store/bundles/bundle_package_element.h"
#include "store/out_of_gold/out_of_gold_panel.h"

namespace BundleSale {

// Widened before the multiplication, so a large price cannot overflow an int: 5 gives 500 - 1 =
// 499.
qint64 SellingCents(int dollars) { return qint64(dollars) * 100 - 1; }

// The leading `::` matters: without it the name would find this very function and recurse without
// end.
QString CentsText(qint64 cents) { return ::CentsText(cents); }

QString LocalizedLessACent(const StoreProduct& product) {
  return FixRtlLetters(product.isoCurrencyCode) + " " + ::CentsText(product.priceCents - 1);
}

void PayWithMoney(const BundleData& bundle) {
  Purchaser* purchaser = Purchaser::Instance();
  const PurchasePayload payload{.product_id = bundle.ProductId,
                                .bundle_id = bundle.BundleId,
                                .category = PurchaseCategory::Bundle};
  GenericPopUp::ShowLoading(kVeilAlpha);
  if (!purchaser) {
    // The veil is already up here, so this early way out has to lower it itself.
    GenericPopUp::HideLoading();
    return ShowGeneralError();
  }
  purchaser->PurchaseProduct(purchaser->GetProductById(bundle.ProductId), payload);
}

void BuyWithGems(const BundleData& bundle) {
  // As the server compares them; a price equal to the balance is allowed.
  if (bundle.Price > float(PelmoraPlayer::Stats().Gems)) return ShowOutOfGems();
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The replies are bound to this manager, not to the card or popup that asked, and the bundle is
  // captured as a copy because the reference may not outlive the call.
  QueuingManager* owner = QueuingManager::Instance();
  PelmoraCloudMethods::BuyBundle(
      bundle.BundleId, nullptr,
      owner->Bind([bundle](const ProfileStats&, const PlayerInventory& inventory) {
        GenericPopUp::HideLoading();
        // The wallet follows the server's push of the statistics; the inventory comes here.
        PelmoraPlayer::Inventory() = inventory;
        Purchaser::HandleBoughtBundle(bundle);
      }),
      owner->Bind([](int status) {
        GenericPopUp::HideLoading();
        // The server can still refuse for want of gems after the check above has passed, so that
        // status gets the same offer; other failures get the general notice.
        status == kNotEnoughGems ? ShowOutOfGems() : ShowGeneralError();
      }));
}

void ShowGeneralError() { GenericPopUp::KeyedNotice("General-Error-Occurred").Show(); }

void ShowOutOfGems() { OutOfGoldPanel::Show(Item::CurrencyTypes::Gem); }

}  // namespace BundleSale
