#pragma once

#include <QQuickWindow>

#include "engine/engine.h"

// The pilot draws only what it is asked to look at; a player's screen draws every frame, and holds
// the textures of all that it has shown.
class DrawEveryFrame : public QObject {
 public:
  explicit DrawEveryFrame(QQuickWindow& window) {
    Engine::FrameEnded.Subscribe(this, [&window] {
      QEvent draw(QEvent::UpdateRequest);
      static_cast<QObject&>(window).event(&draw);
    });
  }
};
