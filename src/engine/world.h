#pragma once

#include "engine/component.h"

// The two trees of components: the current scene's, and that of what outlives scenes.
class World {
 public:
  static Component* Scene();
  static Component* Persistent();

  // The first component that is switched on with all its parents and passes the test.
  static Component* FindActive(bool (*test)(Component*));
  // Rises whenever that search could give another answer.
  static quint64 Revision() { return revision_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Scenes;

  static void Open();
  static void Close();
  // Destroys the scene, then builds the next one whole before any creation step runs.
  static void ReplaceScene(const std::function<void(Component&)>& build);

  static void NoteChange() { ++revision_; }
  static void Enrol(Component* created);
  static void Bury(Component* destroyed);

  // Whether any component started.
  static bool RunStartSteps();
  // Whether a component that is switched on has per-frame work under way.
  static bool NeedsFrames();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunPass(Component::Pass pass, void (Component::*step)());
  static void FreeDestroyed();

  static Component* NewRoot(const char* name);

  static inline quint64 revision_ = 1;
};
