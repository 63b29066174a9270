#pragma once

#include <QtQml/qqml.h>

#include <QObject>

#include "engine/view_state.h"
#include "store/packs/package_element.h"

class StorePage;
class StoreRow;

// A row of up to three pack tiles on the store's page.
class StorePackRow : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QVariantList, tiles)
  // The currency's icon beside each amount.
  VIEW_STATE(QString, icon)

 public:
  using QObject::QObject;
};

// The no-ads tile and the season-pass tile, side by side above the packs.
class StoreBanners : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(bool, noAdsVisible)
  VIEW_STATE(bool, seasonPassVisible)
  // "Activate" until the bundle is owned, English and Arabic.
  VIEW_STATE(QStringList, noAdsCaption)
  VIEW_STATE(QStringList, seasonTitle)

 public:
  using QObject::QObject;

  // Redraws the tiles of the store screen, as after a purchase.
  static void Refresh();

  void Update();
  void UpdateNoAdsPundleActivateText();
  Q_INVOKABLE void OpenNoAds();
  Q_INVOKABLE void OpenSeasonPass();
};

// The store's Coins page: the no-ads and season-pass tiles, then the gem and the coin packs that
// the app store offers. Voice-ticket tiles are made too, into a list that this page keeps hidden.
class StoreCoinsPage : public QObject {
  Q_OBJECT

 public:
  // The page of this store screen, made on first use.
  static StoreCoinsPage& Of(StorePage& store);

  explicit StoreCoinsPage(StorePage& store);

  // Appends the page's rows to the store's list.
  void Fill();
  // Names the part in view: the gems above, the coins below. 1 is the top of the page.
  void Scrolled(double normalizedPosition);

  const std::vector<CoinsPackageElement*>& CoinTiles() const { return coins_; }
  const std::vector<CoinsPackageElement*>& GemTiles() const { return gems_; }
  const std::vector<VoiceTicketPackageElement*>& VoiceTiles() const { return voices_; }
  StoreBanners* Banners() const { return banners_; }

 private:
  template <class Tile>
  void MakeTiles(const std::vector<InAppPurchase>& packs, std::vector<Tile*>& into,
                 const std::function<Tile*()>& make);
  void AddPackRows(const QStringList& heading, const std::vector<CoinsPackageElement*>& tiles,
                   const QString& icon);
  StoreRow* NextRow();
  void Buy(const InAppPurchase& pack);

  StorePage& store_;
  StoreBanners* banners_;
  std::vector<CoinsPackageElement*> coins_;
  std::vector<CoinsPackageElement*> gems_;
  std::vector<VoiceTicketPackageElement*> voices_;
  // Kept for the next page, so that no view ever holds one that is gone.
  std::vector<StoreRow*> rows_;
  std::vector<StorePackRow*> packRows_;
  size_t rowsUsed_ = 0;
  size_t packRowsUsed_ = 0;
  std::vector<QObject*> leaving_;  // The tiles of packs no longer offered, while Fill runs.
};
