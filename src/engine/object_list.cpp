#include "engine/object_list.h"

void ObjectList::Insert(int index, QObject* row) {
  beginInsertRows({}, index, index);
  rows_.insert(index, row);
  endInsertRows();
  connect(row, &QObject::destroyed, this, &ObjectList::Remove);
  emit countChanged();
}

void ObjectList::Remove(QObject* row) {
  const int index = int(rows_.indexOf(row));
  if (index < 0) return;
  disconnect(row, &QObject::destroyed, this, &ObjectList::Remove);
  beginRemoveRows({}, index, index);
  rows_.remove(index);
  endRemoveRows();
  emit countChanged();
}

void ObjectList::Clear() {
  while (!rows_.isEmpty()) Remove(rows_.last());
}

QVariant ObjectList::data(const QModelIndex& index, int) const {
  return QVariant::fromValue(rows_.value(index.row()));
}
