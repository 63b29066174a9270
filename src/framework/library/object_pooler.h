#pragma once

#include <QPointer>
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
  // The pool is a child of `owner`, which deletes it; without one, of whoever made it.
  PoolRows(QObject* owner, std::function<PoolObjectBase*()> makeRow, int prePooledObjectsCount);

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
  // The rows, and the pool itself, are children of `defaultParent`.
  explicit ObjectPooler(Component* defaultParent, int prePooledObjectsCount = 0)
      : PoolRows(
            defaultParent, [defaultParent] { return defaultParent->AddInactive<T>(); },
            prePooledObjectsCount) {}
  // `pooledObject` makes a row and gives it its parent.
  explicit ObjectPooler(std::function<T*()> pooledObject, int prePooledObjectsCount = 0)
      : PoolRows(nullptr, std::move(pooledObject), prePooledObjectsCount) {}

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

// Reuses the rows of a list that are plain objects, as a chat's posts: what the list drops is
// given back, and taken again before a new row is made. The rows are children of the owner.
//
//   auto* post = pool.Take();  post->Show(message);  rows->Append(post);
//   pool.GiveAll(*rows);
template <class T>
class RowPool {
 public:
  explicit RowPool(QObject* owner, int prePooled = 0)
      : RowPool([owner] { return new T(owner); }, prePooled) {}
  explicit RowPool(std::function<T*()> make, int prePooled = 0) : make_(std::move(make)) {
    while (made_ < prePooled) Give(Make());
  }

  T* Take() {
    while (!free_.empty()) {
      QPointer<T> row = free_.back();
      free_.pop_back();
      if (row) return row;
    }
    return Make();
  }
  // The row must have left its list.
  void Give(T* row) {
    if (row) free_.emplace_back(row);
  }
  // Empties the list and keeps its rows for later.
  void GiveAll(ObjectList& list) {
    std::vector<T*> rows;
    for (int i = 0; i < list.count(); ++i) rows.push_back(list.At<T>(i));
    list.Clear();
    for (T* row : rows) Give(row);
  }
  // Every row that the pool has made, in use or free.
  int Made() const { return made_; }
  int Free() const { return int(free_.size()); }

 private:
  T* Make() {
    ++made_;
    return make_();
  }

  std::function<T*()> make_;
  std::vector<QPointer<T>> free_;
  int made_ = 0;
};
