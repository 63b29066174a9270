#include "economy/purchases/purchaser.h"
#include "engine/text.h"
#include "framework/text/translation.h"
#include "kits/store/desktop_store.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

// The sheet comes up over the store, where a pack is bought.
GALLERY(PaymentSheet) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  pilot.WaitAndTap("StoreTab");
  pilot.Advance(0.5);
  DesktopStore& store = *DesktopStore::Instance();
  // The pack on sale, which gives 20,000 for the price of 16,000, with its own picture.
  const QString title = Format(Translation::Get("Store-Title-Coin"), qint64(20000));
  store.Initialize({{"pelmora_coins_3", title, {}, 299}}, {});
  pilot.Advance(0.2);
  const StoreProduct& product = *store.Find("pelmora_coins_3");
  store.Purchase(product, Purchaser::PriceOf(product));
}
