#pragma once

#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "kits/store/desktop_store.h"

// What the desktop shows where a phone's store would take a payment: the product, the price that
// the tile showed, Pay and Cancel.
class PaymentSheet : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(DesktopStore, store)
  VIEW_STATE(QString, picture)

 public:
  explicit PaymentSheet(DesktopStore* store) : Screen(Layer::System, false), store_(store) {}

  // The pack's art for a product id.
  static QString PictureOf(const QString& productId);

 private:
  void OnCreate() override;
  void Follow();

  Hold back_lock_;
};
