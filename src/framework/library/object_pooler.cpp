#include "framework/library/object_pooler.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/random.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const VlDebugLogger DebugLogger;
constexpr int kIdSpread = 89'897'787;

int NewId() { return static_cast<int>(Random::Shared().Range(0, kIdSpread) + Clock::UnixMs()); }

}  // namespace

PoolRows::PoolRows(std::function<PoolObjectBase*()> makeRow, int prePooledObjectsCount)
    : makeRow_(std::move(makeRow)) {
  if (!makeRow_) {
    DebugLogger.LogError("Pooled Object CAN NOT BE NULL!!");
    return;
  }
  while (PooledObjectsCount() < prePooledObjectsCount) AddRow();
}

PoolObjectBase* PoolRows::TakeRow() {
  if (!makeRow_) {
    DebugLogger.LogError("Invalid Pooled Object");
    return nullptr;
  }
  const auto free = std::ranges::find_if(
      PooledObjects, [](PoolObjectBase* row) { return row && !row->activeSelf(); });
  const bool full = MaxPooledObjects > 0 && PooledObjectsCount() >= MaxPooledObjects;
  if (free == PooledObjects.end() && full) {
    PoolObjectBase* first = PooledObjects.front();
    Unlist(first);
    if (first) List(first, 0);
    return first;
  }
  PoolObjectBase* row = free == PooledObjects.end() ? AddRow() : free->get();
  row->SetActive(true);
  return row;
}

PoolObjectBase* PoolRows::TakeRowById(int id) {
  for (PoolObjectBase* row : PooledObjects) {
    if (!row || row->Id != id) continue;
    row->SetActive(true);
    return row;
  }
  return nullptr;
}

void PoolRows::ResetAllPooledObjects() {
  // From the back, so that the view does not shift every remaining row each time.
  while (!shown_.empty()) {
    PoolObjectBase* row = shown_.back();
    Unlist(row);
    row->SetActive(false);
  }
}

void PoolRows::ResetRange(int startingIndex, int count) {
  if (startingIndex < 0 || count < 0 || ActiveCount() - startingIndex < count) {
    DebugLogger.LogError("[ObjectPooler]::ResetRange : Index out of range.");
    return;
  }
  for (int i = startingIndex; i < startingIndex + count; ++i) {
    if (PooledObjects[i]) PooledObjects[i]->SetActive(false);
  }
}

QVariant PoolRows::data(const QModelIndex& index, int role) const {
  if (role != Qt::UserRole || !hasIndex(index.row(), 0)) return {};
  return QVariant::fromValue<QObject*>(shown_[index.row()]);
}

PoolObjectBase* PoolRows::AddRow() {
  PoolObjectBase* row = makeRow_();
  row->SetActive(false);
  row->Id = NewId();
  row->setObjectName(QString::number(row->Id));
  PooledObjects.emplace_back(row);
  // A row may also switch itself off, as when its friend is removed.
  connect(row, &Component::activeChanged, this, [this, row] {
    if (!row->activeSelf()) {
      Unlist(row);
    } else if (std::ranges::find(shown_, row) == shown_.end()) {
      List(row, ActiveCount());
    }
  });
  connect(row, &QObject::destroyed, this, [this, row] { Unlist(row); });
  return row;
}

void PoolRows::List(PoolObjectBase* row, int position) {
  beginInsertRows({}, position, position);
  shown_.insert(shown_.begin() + position, row);
  endInsertRows();
}

void PoolRows::Unlist(PoolObjectBase* row) {
  const int position = static_cast<int>(std::ranges::find(shown_, row) - shown_.begin());
  if (position == ActiveCount()) return;
  beginRemoveRows({}, position, position);
  shown_.erase(shown_.begin() + position);
  endRemoveRows();
}
