#pragma once

#include "engine/screen.h"

// A page of the side menu. It fades in over the main menu and is closed by going back; its view is
// a `SidePageFrame`.
class SidePage : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")
  VIEW_STATE(double, alpha)

 public:
  // Analytics know the page as `screenName`, if it has one.
  explicit SidePage(const QString& screenName = {});
  void Show();
  Q_INVOKABLE void GoBack();

 private:
  void Hide();

  QString screenName_;
  bool open_ = false;
};
