#include "engine/object_list.h"

#include <algorithm>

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

void ObjectList::Move(QObject* row, int index) {
  const int from = int(rows_.indexOf(row));
  index = std::clamp(index, 0, count() - 1);
  if (from < 0 || from == index) return;
  // The model's move names the place before which the row lands, counted before the move.
  beginMoveRows({}, from, from, {}, index > from ? index + 1 : index);
  rows_.move(from, index);
  endMoveRows();
}

void ObjectList::Clear() {
  while (!rows_.isEmpty()) Remove(rows_.last());
}

QVariant ObjectList::data(const QModelIndex& index, int) const {
  return QVariant::fromValue(rows_.value(index.row()));
}
