#pragma once

#include <any>

#include "engine/component.h"

enum class SceneId { SignIn = 0, Main = 1, Match = 2 };

// The three scenes and the change from one to another. A load destroys the old scene, then runs
// the new one's creation steps, the `Loaded` handlers and the start steps, in that order.
class Scenes {
 public:
  using Builder = std::function<void(Component& root)>;

  static void Define(SceneId scene, Builder build);

  // The change happens at the start of a frame, never inside the call. A newer load replaces one
  // that has not happened yet. `payload` goes with the load: what the new scene is made for, such
  // as the match to be played, which the scene keeps until another replaces it.
  static void Load(SceneId scene, std::any payload = {});
  // A load that waits until the screen is covered: from now until the next `Load`, which carries
  // `payload` too, the load is under way.
  static void Announce(std::any payload);
  // The payload of the load under way, else that of the scene in place; null if it is no `T`.
  template <class T>
  static const T* Payload() {
    return std::any_cast<T>(&NewestPayload());
  }
  static bool IsLoading();
  // Rises to 0.9 while a load is under way, and is 1 otherwise.
  static double Progress();

  static SceneId Current();

  static inline Event<SceneId> Unloading;
  static inline Event<SceneId> Loaded;

 private:
  friend class Engine;

  static void Reset();
  static void RunPendingLoad();
  static const std::any& NewestPayload();
};
