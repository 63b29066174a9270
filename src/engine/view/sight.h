#pragma once

#include <QQuickItem>

// Whether an item can be seen: it is visible, and no view that holds it is set aside. What plays
// only while seen binds to it, as in `running: spinner.Sight.seen`.
class Sight : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Attached to an item")
  QML_ATTACHED(Sight)
  Q_PROPERTY(bool seen READ seen NOTIFY seenChanged)

 public:
  explicit Sight(QObject* attached);
  static Sight* qmlAttachedProperties(QObject* object) { return new Sight(object); }

  bool seen() const { return seen_; }

 signals:
  void seenChanged();

 private:
  bool Find() const;
  void Update();

  QQuickItem* item_;
  bool seen_;
};
