#pragma once

#include <QColor>

#include "base/catalogue/exchange_data.h"
#include "economy/preview/store_grid_item.h"

// One row of the exchange: the item, the shards that it takes and how far the player is towards
// them, and the button that exchanges them. Its page decides what a tap does.
class ExchangeListingUI : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The exchange fills it")
  // Its picture, or its marbles in the seats' colours.
  VIEW_PART(StoreGridItem, look)
  // False for a listing whose item the catalogue lacks: the row stays empty.
  VIEW_STATE(bool, filled)
  VIEW_STATE(QString, shardImage)
  VIEW_STATE(QColor, shardBorder, Qt::transparent)
  VIEW_STATE(QString, shardTarget)
  VIEW_STATE(double, slider)
  VIEW_STATE(bool, notEnough)
  VIEW_STATE(bool, claimShine)
  VIEW_STATE(bool, exchangeColor)
  VIEW_STATE(bool, owned)
  // English and Arabic, and how strongly the button's words show.
  VIEW_STATE(QStringList, buttonText)
  VIEW_STATE(double, buttonAlpha, 1)
  VIEW_STATE(bool, buttonEnabled)

 public:
  explicit ExchangeListingUI(QObject* parent);

  void SetListing(const ExchangeListing& listing);
  const ExchangeListing& Listing() const { return listing_; }
  // The shards of its type that the player holds, and whether they pay for it.
  int Balance() const;
  bool Affordable() const { return Balance() >= listing_.Price; }

  Q_INVOKABLE void TapExchange() { emit exchangeTapped(this); }
  Q_INVOKABLE void TapInfo() { emit infoTapped(listing_.ItemId); }

 signals:
  void exchangeTapped(ExchangeListingUI* row);
  void infoTapped(const QString& itemId);

 private:
  ExchangeListing listing_;
};

// "7/20": the balance, never below 0 or above the price, over the price.
QString ShardTarget(int balance, int price);
