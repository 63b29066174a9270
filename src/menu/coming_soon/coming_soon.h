#pragma once

#include "engine/screen.h"

// Stand-ins for the features that are not in the game yet. This folder goes with their last use.

// Answers a tap on such a feature's button.
void ComingSoon();

// Holds such a feature's tab.
class ComingSoonPage : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(QString, picture)

 public:
  explicit ComingSoonPage(const QString& picture) : Screen(Layer::Scene), picture_(picture) {}
};
