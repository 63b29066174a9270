#pragma once

#include "engine/object_list.h"
#include "engine/screen.h"

// A heading, or one row of a grid's tiles: the store's page is a list of these, so that its
// tiles are made only as they scroll into sight.
class StoreRow : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QStringList, heading)
  VIEW_STATE(QVariantList, tiles)
  // A row of its own, such as the gift slots or a box's card, drawn by the kind of `part`; null
  // for headings and tiles.
  VIEW_STATE(QObject*, part)

 public:
  using QObject::QObject;
};

// The store tab's page as the shelves that fill it see it: its list of rows, its title and what
// it says while it has no tiles.
class StorePage : public Screen {
  Q_OBJECT
  QML_ANONYMOUS
  VIEW_PART(ObjectList, rows)
  // English and Arabic.
  VIEW_STATE(QStringList, title)
  VIEW_STATE(QStringList, emptyText)

 public:
  StorePage();

  // Adds a row of its own to the page.
  virtual void AddPart(QObject* part) = 0;
};
