/*
 * Maps paths to factories and makes a screen by calling the one registered for its path, so
 * registration has to come before `Make`.
 */
#include "minigames/mini_game_templates.h"

#include <map>

#include "engine/component.h"

namespace Pelmora::MiniGames {
namespace {

std::map<QString, MiniGameTemplates::Factory>& Factories() {
  // Built on first use, so registering from another static's initialiser also works.
  static std::map<QString, MiniGameTemplates::Factory> factories;
  return factories;
}

}  // namespace

void MiniGameTemplates::Register(const QString& path, Factory make) {
  // Registering a path again replaces its factory.
  Factories()[path] = std::move(make);
}

Component* MiniGameTemplates::Make(const QString& path, Component& parent) {
  if (path.isEmpty()) return nullptr;
  const auto found = Factories().find(path);
  return found == Factories().end() ? nullptr : found->second(parent);
}

bool MiniGameTemplates::Has(const QString& path) { return Factories().contains(path); }

}  // namespace Pelmora::MiniGames
