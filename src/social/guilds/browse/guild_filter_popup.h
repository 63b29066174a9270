#pragma once

#include "base/social/guild_records.h"
#include "engine/owner.h"
#include "framework/panels/level_three_panel.h"

class GuildBrowser;

// Chooses which of the guild browser's lists shows: all guilds, or those of one privacy.
class GuildFilterPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // A `GuildPrivacy`: `All` until another is picked.
  VIEW_STATE(int, filteredGuildPrivacy, int(GuildPrivacy::All))

 public:
  void Show(GuildBrowser* browser);

  // A toggle switched on.
  Q_INVOKABLE void Pick(int privacy);
  Q_INVOKABLE void Apply();

 private:
  Weak<GuildBrowser> browser_;
};
