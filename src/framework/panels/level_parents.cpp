/*
 * Tells whether a section or popup is up by searching the parent's children, and separately keeps
 * the opened names in order for crash reports. The two do not depend on each other: the search
 * asks the panels themselves, while the list changes only through `UpdateShowing`.
 */
#include "framework/panels/level_parents.h"

#include <algorithm>

#include "framework/panels/level_three_panel.h"
#include "framework/panels/level_two_panel.h"
#include "framework/panels/panel_events.h"

namespace {

// Crash reports name a panel only while it covers another; a lone one shows in the screen views.
void ReportTop(const QString& key, QStringList* order, const Component* opened) {
  if (order && opened) order->append(opened->objectName());
  if (order && !opened && !order->isEmpty()) order->removeLast();
  PanelEvents::CrashKeySet.Raise(key, order && order->size() >= 2 ? order->last() : "none");
}

}  // namespace

bool LevelTwoParent::IsAnyShowing() {
  return Instance() &&
         std::ranges::any_of(Instance()->findChildren<LevelTwoPanel*>(), &LevelTwoPanel::IsShowing);
}

void LevelTwoParent::UpdateShowing(const Component* panel) {
  ReportTop("Level-Two-Panel", Instance() ? &Instance()->panelsOrder : nullptr, panel);
}

bool LevelThreeParent::IsAnyShowing() {
  // A popup with `CountsAsShowing` off can be up without making this true.
  const auto counts = [](const LevelThreePanel* popup) {
    return popup->CountsAsShowing && popup->IsShowing();
  };
  return Instance() && std::ranges::any_of(Instance()->findChildren<LevelThreePanel*>(), counts);
}

void LevelThreeParent::UpdateShowing(const Component* panel) {
  ReportTop("Level-Three-Panel", Instance() ? &Instance()->panelsOrder : nullptr, panel);
}
