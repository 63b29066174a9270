#pragma once

#include <QtQml/qqml.h>

#include <QObject>

#include "economy/preview/store_grid_item.h"
#include "engine/view_state.h"

// A named picture that stands for a group of cosmetics.
class CollectionItem : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen makes it")
  // English and Arabic.
  VIEW_STATE(QStringList, names)
  VIEW_STATE(QString, image)

 public:
  using QObject::QObject;

  void Init(const QStringList& names, const QString& picture, const QStringList& ids);

  QStringList Ids;
};

// One cosmetic of a collection: its picture, the icon of its kind, whether the player owns it,
// and a button that previews it.
class CollectionPreviewItem : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen makes it")
  VIEW_STATE(QString, itemId)
  VIEW_STATE(bool, owned)
  // The icon of the item's kind; empty for a kind without one.
  VIEW_STATE(QString, icon)
  // Whether `look` shows the item; else the tile keeps its own picture, of the kind when the kind
  // is known.
  VIEW_STATE(bool, hasLook)
  VIEW_STATE(QString, picture, "store/special")
  VIEW_PART(StoreGridItem, look)

 public:
  explicit CollectionPreviewItem(QObject* parent = nullptr);

  void Init(const QString& id);
  Q_INVOKABLE void Info();
};
