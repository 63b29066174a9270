#pragma once

#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

// What guilds are, shown once per installation on the first visit to the guilds tab without a
// guild. The close button, the back key and a tap on the background each close it.
class WelcomeToGuild : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")

 public:
  // Opens it and gives the popup queue's turn back once it has gone.
  static void Welcome(Hold turn);
};
