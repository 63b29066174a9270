/*
 * Keeps the rows it makes in PooledObjects, in the order they were made, while the base list holds
 * the rows in use. A row's active flag decides whether it is listed: AddRow connects to the change
 * signal, and the handler appends or removes the row. Taking and resetting rows therefore mostly
 * means switching them on and off.
 */
#include "framework/library/object_pooler.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/random.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const VlDebugLogger DebugLogger;
constexpr int kIdSpread = 89'897'787;

// The sum is wider than an int, so the cast keeps its low 32 bits and an id may be negative.
int NewId() { return static_cast<int>(Random::Shared().Range(0, kIdSpread) + Clock::UnixMs()); }

}  // namespace

PoolRows::PoolRows(QObject* owner, std::function<PoolObjectBase*()> makeRow,
                   int prePooledObjectsCount)
    : ObjectList(owner), makeRow_(std::move(makeRow)) {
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
    // This row is already on, so no signal moves it; it is taken out and put first by hand.
    PoolObjectBase* first = PooledObjects.front();
    Remove(first);
    if (first) Insert(0, first);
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
  Clear();
  for (PoolObjectBase* row : PooledObjects) {
    if (row) row->SetActive(false);
  }
}

void PoolRows::ResetRange(int startingIndex, int count) {
  // A difference cannot overflow here as a sum could: with 5 in use, start 3 and count 3 give 2 <
  // 3, which is refused.
  if (startingIndex < 0 || count < 0 || ActiveCount() - startingIndex < count) {
    DebugLogger.LogError("[ObjectPooler]::ResetRange : Index out of range.");
    return;
  }
  for (int i = startingIndex; i < startingIndex + count; ++i) {
    if (PooledObjects[i]) PooledObjects[i]->SetActive(false);
  }
}

PoolObjectBase* PoolRows::AddRow() {
  PoolObjectBase* row = makeRow_();
  row->SetActive(false);
  row->Id = NewId();
  row->setObjectName(QString::number(row->Id));
  PooledObjects.emplace_back(row);
  // A row may also switch itself off, as when its friend is removed.
  connect(row, &Component::activeChanged, this, [this, row, listed = false]() mutable {
    // Ignores a signal that leaves the row's own flag as it was, so that no row is appended twice.
    if (std::exchange(listed, row->activeSelf()) == row->activeSelf()) return;
    listed ? Append(row) : Remove(row);
  });
  return row;
}
