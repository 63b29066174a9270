/*
 * Keeps a list of pointers in step with the views that show it, by wrapping each change to the
 * shown rows in the model's begin and end calls. While Refill runs its callback, Insert and Remove
 * touch a second list instead, and the difference is applied afterwards. A row's destroyed signal
 * leads to Forget, which takes it out of both.
 */
#include "engine/object_list.h"

#include <algorithm>

void ObjectList::Insert(int index, QObject* row) {
  connect(row, &QObject::destroyed, this, &ObjectList::Forget, Qt::UniqueConnection);
  if (refilled_) {
    refilled_->insert(index, row);
    return;
  }
  beginInsertRows({}, index, index);
  rows_.insert(index, row);
  endInsertRows();
  emit countChanged();
}

void ObjectList::Remove(QObject* row) {
  if (refilled_) {
    refilled_->removeAll(row);
    return;
  }
  disconnect(row, &QObject::destroyed, this, &ObjectList::Forget);
  RemoveShown(row);
}

void ObjectList::Forget(QObject* row) {
  if (refilled_) refilled_->removeAll(row);
  RemoveShown(row);
}

void ObjectList::RemoveShown(QObject* row) {
  const int index = int(rows_.indexOf(row));
  if (index < 0) return;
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
  // With A, B, C, moving A to 2 announces place 3 and yields B, C, A.
  rows_.move(from, index);
  endMoveRows();
}

void ObjectList::Clear() {
  while (!rows_.isEmpty()) Remove(rows_.last());
}

// From A, B, C to A, C the first row stays, C and B are removed, and C is inserted anew.
void ObjectList::Refill(const std::function<void()>& fill) {
  refilled_.emplace();
  fill();
  const QList<QObject*> after = *std::exchange(refilled_, std::nullopt);
  qsizetype same = 0;
  while (same < rows_.size() && same < after.size() && rows_[same] == after[same]) ++same;
  while (rows_.size() > same) {
    QObject* gone = rows_.last();
    // A row listed again keeps its connection, since the insertion below does not connect.
    if (!after.contains(gone)) disconnect(gone, &QObject::destroyed, this, &ObjectList::Forget);
    RemoveShown(gone);
  }
  for (qsizetype index = same; index < after.size(); ++index) {
    beginInsertRows({}, int(index), int(index));
    rows_.insert(index, after[index]);
    endInsertRows();
  }
  // Removals have already emitted this through RemoveShown.
  if (same < after.size()) emit countChanged();
}

QVariant ObjectList::data(const QModelIndex& index, int) const {
  return QVariant::fromValue(rows_.value(index.row()));
}
