#pragma once

#include <QtQml/qqml.h>

#include <QAbstractListModel>
#include <functional>
#include <optional>

// Rows for a list view, which reach its delegates as `required property Row item`. Unlike a list
// property it tells the view which row came or went. It owns nothing; a row that is freed leaves.
class ObjectList : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using QAbstractListModel::QAbstractListModel;

  int count() const { return int(rows_.size()); }
  template <class T>
  T* At(int index) const {
    return static_cast<T*>(rows_.value(index));
  }

  void Append(QObject* row) { Insert(int(refilled_ ? refilled_->size() : rows_.size()), row); }
  void Insert(int index, QObject* row);
  void Remove(QObject* row);
  // To `index` among the rows, as the view sees it; nothing for a row that is not listed.
  void Move(QObject* row, int index);
  void Clear();
  // Lists again what `fill` appends, from empty. The view hears only of the rows from the first
  // that differs, so that a page filled again as it was keeps its delegates.
  void Refill(const std::function<void()>& fill);

  int rowCount(const QModelIndex& = {}) const override { return count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }

 signals:
  void countChanged();

 private:
  // A row that is freed leaves the rows shown and the rows being listed again.
  void Forget(QObject* row);
  void RemoveShown(QObject* row);

  QList<QObject*> rows_;  // As the view has them.
  std::optional<QList<QObject*>> refilled_;
};
