#pragma once

#include "engine/screen.h"

// A button over the menu that opens the threads chat, which no other way leads to. Only a
// developer build puts it into the scene.
class ThreadsDeveloperEntry : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the menu scene in a developer build")

 public:
  ThreadsDeveloperEntry() : Screen(Layer::Hud) {}

  Q_INVOKABLE void Open();
};
