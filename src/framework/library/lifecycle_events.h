#pragma once

#include "engine/component.h"

// Lets others act at the moments of a component's life without deriving from it. Add it as a
// child: it then shares its parent's moments.
class LifecycleEvents : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Event<> createdEvent;
  Event<> startedEvent;
  Event<> enabledEvent;
  Event<> disabledEvent;
  Event<> destroyedEvent;

 protected:
  void OnCreate() override { createdEvent.Raise(); }
  void OnStart() override { startedEvent.Raise(); }
  void OnEnable() override { enabledEvent.Raise(); }
  void OnDisable() override { disabledEvent.Raise(); }
  void OnDestroy() override { destroyedEvent.Raise(); }
};
