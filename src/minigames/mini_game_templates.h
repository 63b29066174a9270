#pragma once

#include <QString>
#include <functional>

#include "engine/component.h"

namespace Pelmora::MiniGames {

// What the app ships for each mini-game by path, "minigames/<id>/panel" and so on: the screens
// that a path makes. The shell registers them; a path that nobody registered makes nothing.
class MiniGameTemplates {
 public:
  using Factory = std::function<Component*(Component& parent)>;

  static void Register(const QString& path, Factory make);
  template <class T>
  static void Register(const QString& path) {
    Register(path, [](Component& parent) -> Component* { return parent.AddInactive<T>(); });
  }
  // Made switched off under `parent`, for the caller to set up and switch on; null when the path
  // names no template.
  static Component* Make(const QString& path, Component& parent);
  static bool Has(const QString& path);
};

}  // namespace Pelmora::MiniGames
