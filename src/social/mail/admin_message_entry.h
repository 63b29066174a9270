#pragma once

#include "engine/view_state.h"
#include "framework/library/object_pooler.h"

// One notice in the list: its title, and a mark until it is read. A read one is dimmed.
class AdminMessageEntry : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The notices panel adds it")
  VIEW_STATE(QString, Title)
  VIEW_STATE(bool, Indicator, true)
  VIEW_STATE(double, alpha, 1)

 public:
  static constexpr double kReadAlpha = 0.25;

  void Set(const QString& messageId, const QString& title, std::function<void(QString)> onTap);
  bool Read() const { return read_; }
  void SetRead(bool read);
  Q_INVOKABLE void Tap();

  const QString& MessageId() const { return messageId_; }
  Q_PROPERTY(QString MessageId READ MessageId CONSTANT)

 private:
  QString messageId_;
  bool read_ = false;
  std::function<void(QString)> onTap_;
};
