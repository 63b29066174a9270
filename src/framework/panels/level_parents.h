#pragma once

#include "engine/instance.h"

// The main menu has three levels: tab pages, sections over them, and modal popups. Each level's
// screens are added under its parent and found by type, so that a registry includes nobody:
//
//   LevelThreeParent::Get<MiniProfile>()->Show(id);
template <class Parent>
class Registry : public Instancer<Parent> {
 public:
  // Null outside the main menu.
  template <class T>
  static T* Get() {
    Parent* parent = Instancer<Parent>::Instance();
    return parent ? parent->template Find<T>() : nullptr;
  }
  // For one of several of a type.
  template <class T>
  static T* Get(const QString& object_name) {
    Parent* parent = Instancer<Parent>::Instance();
    return parent ? parent->template findChild<T*>(object_name) : nullptr;
  }
};

class LevelOneParent : public Component, public Registry<LevelOneParent> {
  Q_OBJECT
};

class LevelTwoParent : public Component, public Registry<LevelTwoParent> {
  Q_OBJECT

 public:
  static bool IsAnyShowing();
  // Notes for crash reports that a section opened or, given null, that one closed.
  static void UpdateShowing(const Component* panel);

 private:
  QStringList panelsOrder;
};

class LevelThreeParent : public Component, public Registry<LevelThreeParent> {
  Q_OBJECT

 public:
  static bool IsAnyShowing();
  // Notes for crash reports that a popup opened or, given null, that one closed.
  static void UpdateShowing(const Component* panel);

 private:
  QStringList panelsOrder;
};
