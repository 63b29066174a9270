#pragma once

#include "base/catalogue/item.h"
#include "engine/object_list.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"
#include "store/packs/package_element.h"

// Tells a player who is short of coins or gems so, and offers the packs of that currency, or an
// advert that the server rewards with coins.
class OutOfGoldPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, packs)
  // 0 coins, 1 gems.
  VIEW_STATE(int, currency)
  // The warning, English and Arabic.
  VIEW_STATE(QStringList, notEnoughText)
  VIEW_STATE(QString, watchAdValue)
  VIEW_STATE(bool, watchAdVisible)
  VIEW_STATE(bool, watchAdInteractable)

 public:
  using CurrencyTypes = Item::CurrencyTypes;

  OutOfGoldPanel();

  // Opens the panel of the menu for the currency that is short; any but coins means gems.
  static void Show(CurrencyTypes currency);
  // The same in its turn of the popup queue, which moves on once the panel has closed.
  static void Enqueue(CurrencyTypes currency);

  void ShowFor(CurrencyTypes currency);
  void PopulateIAPs(CurrencyTypes currency);
  void UpdateAdButtonInteractable();
  Q_INVOKABLE void WatchAd();

  const std::vector<InAppPurchase>& InAppPurchases() const { return _inAppPurchases; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Buy(const InAppPurchase& pack);
  void OnAdWatched(bool earned);
  static bool CanWatchAd();

  std::vector<InAppPurchase> _inAppPurchases;
  std::vector<CoinsPackageElement*> _coinsPackageElements;
  Subscription adLoaded_ = 0;
  // From the tap on the advert to the end of its claim.
  bool watching_ = false;
  // The popup queue's turn, when the panel was opened in it.
  Hold turn_;
  Hold opening_;
};
