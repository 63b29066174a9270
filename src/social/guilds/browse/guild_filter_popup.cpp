/*
 * Keeps the picked privacy as view state, ignoring values outside the enum's range, and hands it
 * to the browser that opened the popup only on Apply.
 */
#include "social/guilds/browse/guild_filter_popup.h"

#include "framework/panels/back_manager.h"
#include "social/guilds/browse/guild_browser.h"

void GuildFilterPopup::Show(GuildBrowser* browser) {
  browser_ = browser;
  Open();
}

void GuildFilterPopup::Pick(int privacy) {
  if (privacy < int(GuildPrivacy::Public) || privacy > int(GuildPrivacy::All)) return;
  set_filteredGuildPrivacy(privacy);
}

void GuildFilterPopup::Apply() {
  if (browser_) browser_->ApplyFilter(GuildPrivacy(filteredGuildPrivacy()));
  BackManager::Back();
}
