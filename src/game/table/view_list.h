#pragma once

#include <QObject>
#include <QVariantList>

// Objects as the model of a Repeater.
template <class Objects = std::initializer_list<QObject*>>
QVariantList ViewList(const Objects& objects) {
  QVariantList list;
  for (QObject* object : objects) list.append(QVariant::fromValue(object));
  return list;
}
