/*
 * Stores each incoming link and raises the season pass event for the one kind it knows.
 */
#include "menu/start_up/deep_link_manager.h"

#include "kits/sign_in/system_browser.h"

void DeepLinkManager::OnCreate() {
  SystemBrowser::DeepLinkActivated.Subscribe(this,
                                             [this](const QUrl& link) { Handle(link.toString()); });
}

void DeepLinkManager::Handle(const QString& link) {
  deeplinkURL = link;
  // The whole text between the first and second question mark must match: "x?seasonpass" does,
  // "x?seasonpass&a=1" does not.
  if (link.section('?', 1, 1) == "seasonpass") {
    SetSeasonPassDeepLinkActionActivated(true);
  }
}

void DeepLinkManager::SetSeasonPassDeepLinkActionActivated(bool activated) {
  seasonPassDeepLink_ = activated;
  if (activated) SeasonPassDeepLinkActivated.Raise();
}
