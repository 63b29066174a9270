#pragma once

#include <QQuickItem>

#include "engine/screen.h"

// The place of an embedded screen inside another's view: `ViewSlot { screen: self.store }`.
class ViewSlot : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Screen* screen READ screen WRITE set_screen NOTIFY screenChanged)

 public:
  Screen* screen() const { return screen_; }
  void set_screen(Screen* screen) {
    if (screen_ && screen_->slot_ == this) screen_->slot_ = nullptr;
    screen_ = screen;
    if (screen) screen->slot_ = this;
    emit screenChanged();
  }

 signals:
  void screenChanged();

 private:
  QPointer<Screen> screen_;
};
