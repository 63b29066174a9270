#pragma once

#include "framework/library/main_timer.h"
#include "framework/panels/level_three_panel.h"

// Sells a period without adverts together with coins and gems, at a lower price while the
// player's discount window is open; once bought it counts down the period instead.
class NoAdsBundlePurchace : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // English and Arabic.
  VIEW_STATE(QStringList, coinsAmountText)
  VIEW_STATE(QStringList, gemsAmountText)
  VIEW_STATE(QStringList, daysAmountText)
  VIEW_STATE(QString, price)
  VIEW_STATE(bool, priceVisible, true)
  VIEW_STATE(bool, buyVisible, true)
  VIEW_STATE(bool, timerVisible)
  VIEW_STATE(bool, discountVisible)
  VIEW_STATE(QString, oldPrice)
  VIEW_STATE(QString, newPrice)
  VIEW_PART(MainTimer, timer)
  VIEW_PART(MainTimer, discountTimer)

 public:
  static constexpr auto kRegularProduct = "pelmora_no_ads_5";
  static constexpr auto kDiscountedProduct = "pelmora_no_ads_2";

  NoAdsBundlePurchace();

  // Fills the popup and slides it in; the caller registers the back handler.
  void Show();
  // Opens it from the store, with a back handler that hides it.
  static void Open();
  // After an interstitial: in its turn of the popup queue, half a second later.
  void DelayShow();
  void UpdateAfterPurchase();

  Q_INVOKABLE void Buy();
  Q_INVOKABLE void Close() { GoBack(); }

  // A guest pressed Buy during this showing.
  bool buyButtonClicked = false;

 private:
  void OnCreate() override;
  void FillAmounts();
  // Prices, the offer and the countdowns, as the player's state has them now.
  void Refresh();
  void AfterQueuedHide();
  static QString PriceText(const QString& productId);

  // Closes the popup as its opening's back handler does, without waiting for the back lock.
  void CloseNow();

  // The back handler of the opening, which goes however the popup closes, and what it does.
  int back_ = 0;
  VoidCallback close_;
};
