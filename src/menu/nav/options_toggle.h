#pragma once

#include "engine/screen.h"
#include "menu/locks/unlock_manager.h"

class NavBar;

using OnPanelClose = Event<>;

// One tab of the navigation bar, with the page that it opens.
class OptionsToggle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The navigation bar makes it")
  // Its text is "Tab-<name>", and its button "<name>Tab".
  VIEW_STATE(QString, name)
  VIEW_STATE(QString, icon)
  VIEW_STATE(bool, isOn)
  VIEW_STATE(bool, indicator)
  // Null for a tab that is always open.
  VIEW_STATE(UnlockData*, lock)

 public:
  OptionsToggle(NavBar* bar, int index, Screen* panel);

  Q_INVOKABLE void OnClick();
  void Select();
  void Deselect() { set_isOn(false); }

  const int Index;
  const Weak<Screen> Panel;
  // Raised when its page stops being the current one.
  OnPanelClose onPanelClose;

 private:
  NavBar* navBar_;
};
