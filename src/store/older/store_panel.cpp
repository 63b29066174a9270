/*
 * Chooses the strip's layout from the canvas shape when it is enabled and passes a pressed group
 * on to the section panel.
 */
#include "store/older/store_panel.h"

#include "engine/device.h"
#include "framework/panels/level_parents.h"
#include "store/older/in_store_panel.h"

void StorePanel::OnEnable() {
  LevelTwoPanel::OnEnable();
  set_toTop(toTop() + 1);
  const QSizeF canvas = Device::Get().canvas();
  set_tablet(IsTablet(canvas.width(), canvas.height()));
  set_giftsHalfWidth(false);
  Start(SizeGiftsButton());
}

bool StorePanel::IsTablet(double width, double height) {
  // A canvas 768 wide and 1024 high gives 1.33, a tablet; 1080 by 2400 gives 2.22, a phone. A
  // width of zero gives 0, also a phone.
  const double ratio = width > 0 ? height / width : 0;
  return ratio >= kTabletLow && ratio <= kTabletHigh;
}

Routine StorePanel::SizeGiftsButton() {
  co_await Frames(2);
  set_giftsHalfWidth(true);
}

void StorePanel::OpenGroup(int group) {
  using Group = InStorePanel::StoreItemGroups;
  auto* section = LevelTwoParent::Get<InStorePanel>();
  // Checked before the cast, so that Show gets a real group.
  if (!section || group < int(Group::Coins) || group > int(Group::Marbles)) return;
  section->Show(Group(group));
}

void IAPTestElement::Set(const QString& id, const QString& priceText, VoidCallback onPurchase) {
  set_productId(id);
  set_price(priceText);
  onPurchase_ = std::move(onPurchase);
}
