#pragma once

#include <QQuickItem>

// How each visible text under `item` that holds `needle` is read: Qt::PlainText, or as markup.
inline QList<int> FormatsOf(const QQuickItem& item, const QString& needle) {
  QList<int> formats;
  if (!item.isVisible()) return formats;
  if (item.inherits("QQuickText") && item.property("text").toString().contains(needle)) {
    formats << item.property("textFormat").toInt();
  }
  for (const QQuickItem* child : item.childItems()) formats << FormatsOf(*child, needle);
  return formats;
}
