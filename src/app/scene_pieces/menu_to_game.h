#pragma once

#include "engine/component.h"

// Turns a scene that opens on a menu into the game behind it, without loading another scene.
class MenuToGame : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void GoToGame() {
    for (auto object = menuObjects.rbegin(); object != menuObjects.rend(); ++object) {
      if (*object) (*object)->Destroy();
    }
    for (Component* object : gameObjects) {
      if (object) object->SetActive(true);
    }
    if (blurScript) blurScript->SetActive(false);
  }

  std::vector<Weak<Component>> menuObjects;
  std::vector<Weak<Component>> gameObjects;
  Weak<Component> blurScript;
};
