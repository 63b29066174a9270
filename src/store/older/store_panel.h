#pragma once

#include "framework/panels/level_two_panel.h"

// The tab strip of the earlier store layout: a button for each group, which opens the section on
// it, laid out for a phone or, on a near-square screen, for a tablet.
class StorePanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(bool, tablet)
  VIEW_STATE(int, toTop)
  // The second gifts button takes half its row, less 25, once the strip has been laid out.
  VIEW_STATE(bool, giftsHalfWidth)

 public:
  // Screens whose height over width lies in this range count as tablets.
  static constexpr double kTabletLow = 0.59999996;
  static constexpr double kTabletHigh = 1.6666667;

  Q_INVOKABLE void OpenGroup(int group);
  static bool IsTablet(double width, double height);

 private:
  void OnEnable() override;
  Routine SizeGiftsButton();
};

// A row for trying one product of the app store: its id, its price and a button.
class IAPTestElement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen fills it")
  VIEW_STATE(QString, productId)
  VIEW_STATE(QString, price)

 public:
  using QObject::QObject;

  void Set(const QString& id, const QString& priceText, VoidCallback onPurchase);
  Q_INVOKABLE void Purchase() { onPurchase_(); }

 private:
  VoidCallback onPurchase_;
};
