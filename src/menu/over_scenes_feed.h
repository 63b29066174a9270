#pragma once

#include "engine/scenes.h"

// Gives the loading overlay what only the app knows, its version line and an event's splash, and
// takes the steps that go with the load of each scene.
class OverScenesFeed : public Component {
  Q_OBJECT

 public:
  // The stored `GameData::CustomSplash`, which the main menu copies from the catalogue.
  static constexpr const char* kSplashKey = "CustomSplash";

 private:
  void OnCreate() override;
  void OnSceneLoaded(SceneId scene);
  void SetEventSplash();
};
