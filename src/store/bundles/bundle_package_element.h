#pragma once

#include <QColor>
#include <QStringList>
#include <optional>

#include "base/catalogue/bundle_data.h"
#include "base/catalogue/products.h"
#include "engine/object_list.h"
#include "engine/routine.h"
#include "store/bundles/bundle_content_item.h"

// One look of a bundle card, chosen by the bundle's graphic.
struct BundleColor {
  QColor GradientColor1;
  QColor GradientColor2;
  QColor Border;
};

// The store's card of one bundle: its name, picture, contents and price, and while it cannot be
// bought again, a lock with the time left. Every bundle purchase, paid with gems or with money,
// from the card or from the buy popup, ends in `Purchaser::HandleBoughtBundle`.
class BundlePackageElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store adds it")
  VIEW_PART(ObjectList, lines)
  VIEW_STATE(QString, bundleId)
  // English, then Arabic.
  VIEW_STATE(QStringList, name, {"BUNDLE", "حزمة"})
  VIEW_STATE(QString, picture, "store/special_selection")
  VIEW_STATE(QColor, gradient1, "#55204d")
  VIEW_STATE(QColor, gradient2, "#33112f")
  VIEW_STATE(QColor, border, "#9a78f0")
  VIEW_STATE(QString, price)
  VIEW_STATE(bool, gemPrice)
  VIEW_STATE(int, discount)
  VIEW_STATE(bool, locked)
  VIEW_STATE(QString, resetTimer)
  // While its availability is asked before a payment.
  VIEW_STATE(bool, checking)

 public:
  static const std::vector<BundleColor>& Colors();

  BundlePackageElement();

  const BundleData& Data() const { return data_; }
  void SetData(const BundleData& data);
  // The store's own price of the product, as the store writes it on the card.
  void SetPrice(const QString& text) { set_price(text); }

  // Asks the player to confirm, then buys.
  Q_INVOKABLE void Buy();
  void BuyButtonAction();

  void Countdown(JDateTime end);

  // What the card's price reads without the store's own prices: gems as a plain number, dollars
  // a cent below the catalogue's whole price.
  static QString PriceText(const BundleData& data, const BundlePurchase* purchase);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FillLines();
  void AskAvailability();
  void BuyWithMoney();
  void BuyWithGems();
  Routine CountingDown(JDateTime end);

  BundleData data_;
  std::optional<BundlePurchase> bundlePurchase_;
  RoutineHandle countdown_;
  std::vector<BundleContentItem*> pool_;
};
