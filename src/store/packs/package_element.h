#pragma once

#include <QtQml/qqml.h>

#include <QObject>

#include "base/catalogue/products.h"
#include "economy/purchases/purchaser.h"
#include "engine/callback.h"
#include "engine/view_state.h"

// A tile that sells one pack for real money: its picture, amount and price, a sale badge and a
// ribbon. It buys nothing itself; a tap runs what the screen that made it gave it.
class PackageElement : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A selling screen makes it")
  VIEW_STATE(QString, productId)
  // English and Arabic.
  VIEW_STATE(QStringList, value)
  VIEW_STATE(QString, price)
  VIEW_STATE(QString, ribbonPrice)
  VIEW_STATE(QStringList, ribbonCaption)
  VIEW_STATE(bool, useSaleBadge)
  VIEW_STATE(bool, useRibbon)
  // How much more a sale gives, in percent; 0 without a sale.
  VIEW_STATE(int, bonus)
  VIEW_STATE(QString, art)

 public:
  // `sprites` are the tile's pictures by the record's graphic index; `art` is the template's.
  PackageElement(QObject* parent, QStringList sprites, const QString& art);

  const InAppPurchase& Record() const { return record_; }
  Q_INVOKABLE void Tap();

  VoidCallback ButtonCallback;

 protected:
  void Fill(const InAppPurchase& record, const QStringList& value);
  virtual void BeforeCallback() {}

 private:
  QStringList sprites_;
  InAppPurchase record_;
};

// A pack of coins or of gems.
class CoinsPackageElement : public PackageElement {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A selling screen makes it")

 public:
  CoinsPackageElement(QObject* parent, ::PurchasePlace place, const QString& kind);

  void SetInAppPurchaseStats(const InAppPurchase& pack);
  const InAppPurchase& InAppPurchaseStats() const { return Record(); }

  ::PurchasePlace PurchasePlace;

 private:
  void BeforeCallback() override;
};

// A pack of voice tickets.
class VoiceTicketPackageElement : public PackageElement {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A selling screen makes it")

 public:
  explicit VoiceTicketPackageElement(QObject* parent);

  void SetVoiceTicketPurchaseStats(const VoiceTicktesIAP& pack);
  const VoiceTicktesIAP& VoiceTicketPurchaseStats() const { return Record(); }
};
