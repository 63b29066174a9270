#pragma once

#include <QColor>
#include <QVariantList>

#include "base/catalogue/mystery_box_data.h"
#include "engine/component.h"

// The colours of one box look.
struct MysteryBoxColor {
  QColor borderColor;
  QColor gradientColor1;
  QColor gradientColor2;
};

// The store's card of one mystery box sold for gems: its title, picture and colours, its price,
// what it may hold and the share of the price that comes back as gems. Buying asks first, and
// reveals the box and its contents once the server has opened it.
class MysteryBoxPackageElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QString, boxId)
  VIEW_STATE(QStringList, names)
  VIEW_STATE(QString, price)
  VIEW_STATE(QString, boxImage)
  VIEW_STATE(QColor, borderColor)
  VIEW_STATE(QColor, gradientColor1)
  VIEW_STATE(QColor, gradientColor2)
  // The gems-back line, in English and Arabic; shown when `gemsBack`.
  VIEW_STATE(bool, gemsBack)
  VIEW_STATE(QStringList, percentage)
  // The content slots: {holder (shown), itemImage, amount}. Slot 2 holds the shards.
  VIEW_STATE(QVariantList, items)

 public:
  static constexpr int kSlots = 3;
  static constexpr int kShardsSlot = 2;

  MysteryBoxPackageElement();

  // Colours and pictures by the box's `GraphicIndex`.
  static const std::vector<MysteryBoxColor>& Colors();
  static const QStringList& Sprites();

  const MysteryBoxData& Data() const { return data_; }
  // Fills the card. A look that the card lacks keeps the template's.
  void SetData(const MysteryBoxData& data);

  // The buy button: asks before spending.
  Q_INVOKABLE void Confirm();
  // Buys the shown box, once confirmed.
  void BuyMysteryBox();

 private:
  // The reply may come after the card is gone, so these keep nothing of it.
  static void Bought(const QString& id, const struct RewardItemsInfo& reply);
  static void Refused(int status);
  void FillSlots();

  MysteryBoxData data_;
};
