#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object_list.h"

// A row of a long list that a pool hands out again and again. It is free while switched off.
class PoolObjectBase : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  int Id = 0;
};

// What all pools share. As a model it lists the rows in use, in the order they are shown.
class PoolRows : public ObjectList {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Above 0, the most rows there can be: a full pool hands out its first row again.
  int MaxPooledObjects = -1;

  int PooledObjectsCount() const { return static_cast<int>(PooledObjects.size()); }
  int ActiveCount() const { return count(); }
  void ResetAllPooledObjects();
  // Counts positions in the order the rows were made.
  void ResetRange(int startingIndex, int count);

 protected:
  PoolRows(std::function<PoolObjectBase*()> makeRow, int prePooledObjectsCount);

  PoolObjectBase* TakeRow();
  PoolObjectBase* TakeRowById(int id);

  std::vector<Weak<PoolObjectBase>> PooledObjects;

 private:
  PoolObjectBase* AddRow();

  const std::function<PoolObjectBase*()> makeRow_;
};

// Reuses the rows of a list. A screen frees them all, then takes one for each item:
//
//   pool.ResetAllPooledObjects();
//   for (const Friend& someone : friends) pool.GetObject()->Show(someone);
template <class T>
class ObjectPooler : public PoolRows {
 public:
  // The rows are children of `defaultParent`.
  explicit ObjectPooler(Component* defaultParent, int prePooledObjectsCount = 0)
      : PoolRows([defaultParent] { return defaultParent->AddInactive<T>(); },
                 prePooledObjectsCount) {}
  // `pooledObject` makes a row and gives it its parent.
  explicit ObjectPooler(std::function<T*()> pooledObject, int prePooledObjectsCount = 0)
      : PoolRows(std::move(pooledObject), prePooledObjectsCount) {}

  // Switched on, and last in the list.
  T* GetObject() { return static_cast<T*>(TakeRow()); }
  // Switched on; null if no row has the id.
  T* GetObjectById(int id) { return static_cast<T*>(TakeRowById(id)); }

  std::vector<T*> GetAllActive() const {
    std::vector<T*> active;
    for (PoolObjectBase* row : PooledObjects) {
      if (row && row->activeSelf()) active.push_back(static_cast<T*>(row));
    }
    return active;
  }
};
