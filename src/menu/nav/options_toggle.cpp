/*
 * A tap passes the page change to the bar and clears the shared `canPress`, so taps on the other
 * tabs are dropped too.
 */
#include "menu/nav/options_toggle.h"

#include "menu/nav/nav_bar.h"

OptionsToggle::OptionsToggle(NavBar* bar, int index, Screen* panel)
    : QObject(bar), Index(index), Panel(panel), navBar_(bar) {}

void OptionsToggle::OnClick() {
  if (!navBar_->canPress || navBar_->CurrentIndex() == Index) return;
  navBar_->canPress = false;
  navBar_->SetCurrentIndex(Index);
}

void OptionsToggle::Select() {
  set_isOn(true);
  set_indicator(false);
}
