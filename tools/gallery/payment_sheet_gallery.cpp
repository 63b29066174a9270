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
  const QString title = Format(Translation::Get("Store-Title-Coin"), qint64(30000));
  store.Initialize({{"pelmora_coins_5", title, {}, 499}}, {});
  pilot.Advance(0.2);
  const StoreProduct& product = *store.Find("pelmora_coins_5");
  store.Purchase(product, Purchaser::PriceOf(product));
}
