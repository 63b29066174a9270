#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QObject>

#include "base/catalogue/item.h"
#include "engine/view_state.h"

// One cell of a cosmetics grid: the item's look, whether it is owned and worn, and a countdown
// for an item sold for a limited time. It knows nothing of prices; its grid decides the rest.
class StoreGridItem : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QString, itemId)
  VIEW_STATE(QStringList, names)
  // Of every kind but bubbles, name colours and marble sets.
  VIEW_STATE(QString, picture)
  // A marble set: a picture and a tint per slot.
  VIEW_STATE(QStringList, marbles)
  VIEW_STATE(QList<QColor>, marbleTints)
  // A chat bubble.
  VIEW_STATE(QColor, bubbleBack, Qt::transparent)
  VIEW_STATE(QColor, bubbleBack2, Qt::transparent)
  VIEW_STATE(QColor, bubbleTop, Qt::transparent)
  VIEW_STATE(QColor, bubbleBorder, Qt::transparent)
  VIEW_STATE(bool, shiny)
  // A name colour.
  VIEW_STATE(QColor, nameColor, Qt::transparent)
  VIEW_STATE(int, kind)
  VIEW_STATE(bool, isBought)
  VIEW_STATE(bool, isSelected)
  VIEW_STATE(bool, special)
  // The gems of a frame with levels; 0 for none.
  VIEW_STATE(int, gems)
  // A countdown or an availability note; empty for none.
  VIEW_STATE(QString, timeOut)
  VIEW_STATE(bool, limited)

 public:
  static constexpr int kMarbleSlots = 3;

  using QObject::QObject;

  // Draws the record and reads the owned and worn marks from the player's data.
  void SetItemStats(const Stats* stats, const Item& item);
  const Stats* ItemStats() const { return stats_; }
  const Item& CatalogueItem() const { return item_; }
  // Rereads the marks after a purchase or a change of what is worn.
  void Refresh();

 private:
  const Stats* stats_ = nullptr;
  Item item_;
};

// The countdown of a timed tile, `leftMs` before its end. Empty once the time is up. `again` is
// how long the text holds, or 0 when it is written once.
struct CountDown {
  QString text;
  double again = 0;
};
CountDown TileCountDown(qint64 leftMs, bool arabic);
